#pragma once

#include "toolkit/win32/accessible/TableContents.h"

#include <optional>
#include <string>
#include <vector>

namespace toolkit::win32::accessible {

class TableObject;

// What screen readers see of a picture window: a table of rows × columns cells named by the
// grid's callback, or without a grid a graphic, with the name and description the control was
// given. The window's procedure passes every message to handleMessage before its own handling.
// Once assistive technology has asked for the window's object, each repaint tells it of every
// cell whose name has changed since it last heard.
class AccessibleTable {
public:
    explicit AccessibleTable(HWND window);
    AccessibleTable(const AccessibleTable&) = delete;
    AccessibleTable& operator=(const AccessibleTable&) = delete;
    // Callers that still hold the object get RPC_E_DISCONNECTED from then on.
    ~AccessibleTable();

    // Set once, before the window is shown.
    void setGrid(int rows, int columns, CellName cellName);

    // A name or description that does not change sends nothing; news is sent even when it is
    // the same as the last, as a change of the description, which screen readers read out.
    void setName(const std::string& name);
    void setDescription(const std::string& description);
    void announce(const std::string& news);

    // WM_GETOBJECT for the window's client area is answered with the table's object. At WM_PAINT
    // the drawing is done: the cells' names are compared then, and the window paints as before.
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::optional<LRESULT> handOut(WPARAM wParam);
    std::vector<std::string> cellNames() const;
    void tellChangedCells();
    void notify(DWORD event, LONG child) const;

    TableContents contents_;
    TableObject* object_;
    // The names assistive technology last heard, in the cells' order; none until it first asks.
    std::optional<std::vector<std::string>> toldNames_;
};

} // namespace toolkit::win32::accessible
