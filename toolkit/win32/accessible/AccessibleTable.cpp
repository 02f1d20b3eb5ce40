#include "toolkit/win32/accessible/AccessibleTable.h"

#include "toolkit/win32/accessible/TableObject.h"

namespace toolkit::win32::accessible {
namespace {

// Handing the object out marshals it through COM, which needs an apartment on the window's
// thread. One the thread has already is left as it is; one made here lasts the thread's life,
// as the window's object may be asked for until the end.
struct ThreadApartment {
    ThreadApartment() {
        if (CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED) == S_FALSE) {
            CoUninitialize();
        }
    }
};

void ensureApartment() {
    thread_local const ThreadApartment apartment;
}

bool asksForClient(LPARAM lParam) {
    // The object id comes in the low 32 bits, which a 64-bit LPARAM may not sign-extend.
    return static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT;
}

} // namespace

AccessibleTable::AccessibleTable(HWND window) : object_(new TableObject(contents_)) {
    contents_.window = window;
}

AccessibleTable::~AccessibleTable() {
    object_->disconnect();
    if (toldNames_) {
        CoDisconnectObject(object_, 0);
    }
    object_->Release();
}

void AccessibleTable::setGrid(int rows, int columns, CellName cellName) {
    contents_.grid = {rows, columns};
    contents_.cellName = std::move(cellName);
    if (toldNames_) {
        toldNames_ = cellNames();
    }
}

void AccessibleTable::setName(const std::string& name) {
    if (contents_.name != name) {
        contents_.name = name;
        notify(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
    }
}

void AccessibleTable::setDescription(const std::string& description) {
    if (contents_.description != description) {
        announce(description);
    }
}

void AccessibleTable::announce(const std::string& news) {
    contents_.description = news;
    notify(EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF);
}

std::optional<LRESULT> AccessibleTable::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT && asksForClient(lParam)) {
        return handOut(wParam);
    }
    if (message == WM_PAINT) {
        tellChangedCells();
    }
    return std::nullopt;
}

// The names the object is first seen with are those that later changes are told against. When
// the object cannot be handed out, the window's default answer stands.
std::optional<LRESULT> AccessibleTable::handOut(WPARAM wParam) {
    ensureApartment();
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, object_);
    if (FAILED(static_cast<HRESULT>(answer))) {
        return std::nullopt;
    }
    if (!toldNames_) {
        toldNames_ = cellNames();
    }
    return answer;
}

std::vector<std::string> AccessibleTable::cellNames() const {
    std::vector<std::string> names;
    if (contents_.isTable()) {
        for (long cell = 1; cell <= contents_.grid.cellCount(); ++cell) {
            names.push_back(contents_.nameOf(cell));
        }
    }
    return names;
}

void AccessibleTable::tellChangedCells() {
    if (!toldNames_) {
        return;
    }
    std::vector<std::string> names = cellNames();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] != (*toldNames_)[index]) {
            notify(EVENT_OBJECT_NAMECHANGE, static_cast<LONG>(index + 1));
        }
    }
    toldNames_ = std::move(names);
}

void AccessibleTable::notify(DWORD event, LONG child) const {
    NotifyWinEvent(event, contents_.window, OBJID_CLIENT, child);
}

} // namespace toolkit::win32::accessible
