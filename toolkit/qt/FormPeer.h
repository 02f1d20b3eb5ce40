#pragma once

#include "toolkit/backend/TFormPeer.h"
#include "toolkit/core/TForm.h"
#include "toolkit/qt/FormContents.h"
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
class LayoutObject;

// A form's window built from its layout ":/layouts/<name>.json". Its geometry is the outer
// geometry the program speaks of: the position is the frame's top-left corner on the screen
// and the size maps to the client area through the frame of the layout's design, whatever
// frame the window system draws.
class FormPeer : public WidgetPeer, public TFormPeer {
public:
    static std::unique_ptr<FormPeer> load(std::string_view layout);

    explicit FormPeer(LayoutObject& layout);
    ~FormPeer() override;

    void detach() override;

    TForm& form() const { return static_cast<TForm&>(*control()); }
    FormWindow& window() const;
    QWidget& client() const { return *client_; }
    FormContents& contents() { return contents_; }
    const FormContents& contents() const { return contents_; }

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
    void readPosition(LayoutObject& layout);
    void setMenuBar(QMenuBar& menuBar);
    void applyClientSize(QSize size);
    void showWindow();
    void hidden();
    void focusFirstControl();
    // Enter's button (see enterButton), Escape's (the cancel button), or null.
    PushButtonPeer* buttonOfKey(QKeyCombination key) const;
    PushButtonPeer* enterButton() const;
    bool pressMnemonic(const QKeyEvent& event) const;
    bool runShortcut(const QKeyEvent& event) const;
    bool previewKey(const QKeyEvent& event) const;

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    FormContents contents_;
    QSize clientSize_;
    QSize designFrame_;
    std::optional<QPoint> position_;
    QPointer<QWidget> focusOnShow_;
    std::string closeHandler_;
    std::string keyDownHandler_;
    bool keyPreview_ = false;
    std::optional<TModalResult> modalResult_;
};

} // namespace toolkit::qt
