#pragma once

#include "toolkit/backend/TFormPeer.h"
#include "toolkit/core/FormEvents.h"
#include "toolkit/core/TForm.h"
#include "toolkit/layout/FormContents.h"
#include "toolkit/layout/FormSite.h"
#include "toolkit/qt/WidgetPeer.h"

#include <QKeyCombination>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <optional>
#include <string_view>

class QCloseEvent;
class QKeyEvent;
class QMenuBar;

namespace toolkit::qt {

class FormWindow;
class PushButtonPeer;

// A form's window, which the form builder fills from its layout. Its geometry is the outer
// geometry the program speaks of: the position is the frame's top-left corner on the screen
// and the size maps to the client area through the frame of the layout's design, whatever
// frame the window system draws.
class FormPeer : public WidgetPeer, public TFormPeer, public layout::FormSite {
public:
    explicit FormPeer(const layout::FormSpec& design);
    ~FormPeer() override;

    void detach() override;

    TForm& form() const { return static_cast<TForm&>(*control()); }
    FormWindow& window() const;
    QWidget& client() const { return *client_; }
    layout::FormContents& contents() override { return contents_; }

    Rect geometry() const override;
    void setGeometry(const Rect& geometry) override;
    void setVisible(bool visible) override;
    Size clientSize() const override;

    std::string caption() const override;
    void close() override;
    TObject* find(std::string_view name) const override;
    void connect(std::string_view handler, TNotifyEvent event) override;
    void connectClose(std::string_view handler, TCloseEvent event) override;
    void connectKey(std::string_view handler, TKeyEvent event) override;

    TModalResult showModal() override;

    // layout::FormSite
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

    // A button with a modal result pressed: the modal showing ends with it, through the close.
    void setModalResult(TModalResult result);

    // Runs a handler of the program for this form's event (see dispatch()).
    bool dispatch(const std::function<void()>& handler) const;
    void handleClose(QCloseEvent& event);
    // The keys the form sees before its controls: shortcuts, the form's own OnKeyDown (with
    // KeyPreview), Enter, mnemonics. True when the key was used or the form is behind a modal
    // one.
    bool handleKey(const QKeyEvent& event);

private:
    QWidget& parentWidget(const layout::ControlSpec& control) const;
    // The peer laid out as its layout says.
    template <class Peer>
    std::unique_ptr<Peer> placed(std::unique_ptr<Peer> peer, const layout::ControlSpec& control);
    void setMenuBar(QMenuBar& menuBar);
    void applyClientSize(QSize size);
    void showWindow();
    void hidden();
    void focusFirstControl();
    // Enter's button, Escape's, or null (core/KeyButtons.h).
    PushButtonPeer* buttonOfKey(QKeyCombination key) const;
    bool pressMnemonic(const QKeyEvent& event) const;
    bool runShortcut(const QKeyEvent& event) const;
    bool previewKey(const QKeyEvent& event) const;

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    layout::FormContents contents_;
    std::vector<PushButtonPeer*> buttons_;
    std::vector<TMenuItem*> menuItems_;
    // Controls docked to an edge of the client area, laid out again when it changes size.
    std::vector<WidgetPeer*> docked_;
    QSize clientSize_;
    QSize designFrame_;
    std::optional<QPoint> position_;
    QPointer<QWidget> focusOnShow_;
    FormEvents events_;
    bool keyPreview_ = false;
    std::optional<TModalResult> modalResult_;
};

} // namespace toolkit::qt
