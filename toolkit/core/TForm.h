#pragma once

#include "toolkit/core/Exception.h"
#include "toolkit/core/TControl.h"
#include "toolkit/core/TKeys.h"

#include <string>
#include <string_view>

class TApplication;
class TMenuItem;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

// A top-level window built from its layout ("resources/layouts/<layout>.json"): its own
// properties, every component and the menu. The derived form binds its published fields with
// FindComponent in its member initialisers and its handlers with Connect in its constructor.
//
// Left, Top, Width and Height of a form are its outer screen geometry; they map to the client
// area through the frame of the layout's design, so the client size is exact on any window manager.
class TForm : public TControl {
public:
    ~TForm() override;

    std::string Caption() const;
    int ClientWidth() const;
    int ClientHeight() const;

    // Asks the form to close: runs OnClose, and unless that throws or sets caNone or caMinimize
    // (which minimises it instead), hides the form; closing the main form ends the application's
    // message loop.
    void Close();
    TModalResult ShowModal();

    TCloseEvent OnClose;
    // With the layout's KeyPreview, the form sees each key before its focused control does,
    // after the menu shortcuts.
    TKeyEvent OnKeyDown;

    // The component of that name in the layout; throws Exception when there is none of type T.
    template <class T> T* FindComponent(std::string_view name) const {
        if (auto* found = dynamic_cast<T*>(findObject(name))) {
            return found;
        }
        throw Exception("No component '" + std::string(name) + "' of the expected class");
    }

    // Binds the handler named in the layout (OnClick, OnClose) to a member function.
    template <class Form> void Connect(std::string_view handler, void (Form::*method)(TObject*)) {
        connectNotify(handler, [this, method](TObject* sender) {
            (static_cast<Form*>(this)->*method)(sender);
        });
    }
    template <class Form>
    void Connect(std::string_view handler, void (Form::*method)(TObject*, TCloseAction&)) {
        connectClose(handler, [this, method](TObject* sender, TCloseAction& action) {
            (static_cast<Form*>(this)->*method)(sender, action);
        });
    }
    template <class Form>
    void Connect(std::string_view handler, void (Form::*method)(TObject*, WORD&, TShiftState)) {
        connectKey(handler, [this, method](TObject* sender, WORD& key, TShiftState shift) {
            (static_cast<Form*>(this)->*method)(sender, key, shift);
        });
    }

protected:
    TForm(TApplication* owner, std::string_view layout);

private:
    TObject* findObject(std::string_view name) const;
    void connectNotify(std::string_view handler, TNotifyEvent event);
    void connectClose(std::string_view handler, TCloseEvent event);
    void connectKey(std::string_view handler, TKeyEvent event);
};
