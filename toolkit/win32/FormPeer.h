#pragma once

#include "toolkit/backend/TFormPeer.h"
#include "toolkit/core/FormEvents.h"
#include "toolkit/layout/FormContents.h"
#include "toolkit/layout/FormSite.h"
#include "toolkit/win32/WindowPeer.h"

#include <functional>
#include <optional>
#include <vector>

namespace toolkit::win32 {

class MenuItemPeer;
class PushButtonPeer;
class StatusBarPeer;

// A form's top-level window, filled by the form builder. Its geometry is the outer geometry the
// program speaks of: the position is the frame's top-left corner on the screen and the size
// maps to the client area through the frame of the layout's design, whatever frame Windows
// draws; the menu bar lies outside the client area, as Windows has it.
class FormPeer : public WindowPeer, public TFormPeer, public layout::FormSite {
public:
    explicit FormPeer(const layout::FormSpec& design);
    ~FormPeer() override;

    TForm& form() const { return static_cast<TForm&>(*control()); }

    Rect geometry() const override;
    void setGeometry(const Rect& geometry) override;
    bool visible() const override;
    void setVisible(bool visible) override;

    std::string caption() const override { return caption_; }
    Size clientSize() const override { return clientSize_; }
    void close() override;
    TModalResult showModal() override;
    TObject* find(std::string_view name) const override;
    void connect(std::string_view handler, TNotifyEvent event) override;
    void connectClose(std::string_view handler, TCloseEvent event) override;
    void connectKey(std::string_view handler, TKeyEvent event) override;
    void detach() override;

    layout::FormContents& contents() override { return contents_; }
    double densestPixelRatio() const override;
    std::unique_ptr<TControlPeer> makeLabel(const layout::ControlSpec& control,
                                            const layout::LabelSpec& label) override;
    std::unique_ptr<TControlPeer> makeButton(const layout::ControlSpec& control,
                                             const layout::ButtonSpec& button) override;
    std::unique_ptr<TControlPeer> makeGlyphButton(const layout::ControlSpec& control,
                                                  const layout::GlyphButtonSpec& button) override;
    std::unique_ptr<TControlPeer> makePanel(const layout::ControlSpec& control,
                                            const layout::PanelSpec& panel) override;
    std::unique_ptr<TControlPeer> makeStatusBar(const layout::ControlSpec& control,
                                                const layout::StatusBarSpec& bar) override;
    std::unique_ptr<TControlPeer> makeImage(const layout::ControlSpec& control,
                                            const layout::ImageSpec& image) override;
    void chainTabOrder(const std::vector<TControlPeer*>& controls) override;
    std::unique_ptr<TMenuItemPeer> makeMainMenu(const std::string& name) override;
    std::unique_ptr<TMenuItemPeer> makeMenuItem(const layout::MenuItemSpec& item,
                                                TMenuItemPeer& parent) override;
    void addMenuItem(TMenuItemPeer& parent, TMenuItem& item) override;
    void setMainMenu(TMenuItemPeer& menu) override;
    void built() override;

    // Runs a handler of the program for this form's event (see toolkit::dispatch).
    bool dispatch(const std::function<void()>& handler) const;
    // A button with a modal result pressed: the modal showing ends with it, through the close.
    void setModalResult(TModalResult result);
    void menuBarChanged(HMENU bar) const;
    void removeMenuBar(HMENU bar) const;

    // The keys the form sees before its controls: shortcuts, the form's own OnKeyDown (with
    // KeyPreview), Enter and Escape, mnemonics, Tab. True when the key was used or the form is
    // behind a modal one.
    bool handleKey(const MSG& message);
    // The focus within the form, kept while it is inactive.
    void giveFocus(HWND control);
    HWND focusedWindow() const;

    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<TControlPeer> placed(std::unique_ptr<WindowPeer> peer,
                                         const layout::ControlSpec& control);
    template <class Peer, class Details>
    std::unique_ptr<TControlPeer> make(const layout::ControlSpec& control, const Details& details);
    HWND parentWindow(const layout::ControlSpec& control) const;
    void applyClientSize(Size size);
    void showWindow();
    void hidden();
    void focusFirstControl();
    bool handleClose(bool fromTheCloseBox);
    void activated(bool active);
    void densityChanged(const RECT& suggested);
    void enableOtherForms(bool enable);
    void chooseMenuItem(UINT id) const;

    bool runShortcut(const MSG& message);
    bool previewKey(const MSG& message) const;
    // Enter's button, Escape's, or null (core/KeyButtons.h).
    PushButtonPeer* buttonOfKey(WORD key, TShiftState shift) const;
    bool pressMnemonic(WORD key, TShiftState shift) const;

    layout::FormContents contents_;
    std::string caption_;
    Size clientSize_;
    Size designFrame_;
    std::optional<Point> position_;
    FormEvents events_;
    bool keyPreview_ = false;
    std::optional<TModalResult> modalResult_;
    HWND focus_ = nullptr;
    HMENU menuBar_ = nullptr;
    HACCEL accelerators_ = nullptr;
    bool acceleratorsWanted_ = false;
    std::vector<HICON> icons_;
    std::vector<WindowPeer*> controls_;
    std::vector<PushButtonPeer*> buttons_;
    std::vector<StatusBarPeer*> docked_;
    std::vector<MenuItemPeer*> menuItems_;
    std::vector<HWND> disabledForms_;
};

// The form whose window `window` is, or lies in; null for any other.
FormPeer* formOf(HWND window);

} // namespace toolkit::win32
