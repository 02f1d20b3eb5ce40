#include "toolkit/core/TForm.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/qt/MenuItemPeer.h"
#include "toolkit/qt/QtText.h"
#include "toolkit/qt/Translation.h"
#include "toolkit/qt/WidgetPeer.h"
#include "toolkit/testing/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStyle>

namespace TestSupport {
namespace {

QString shownText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    return {};
}

// Appended piece by piece: GCC 12 takes a chain of + on a quoted literal for an overlapping
// copy (-Wrestrict) in the Release build.
std::string quoted(const QString& text) {
    std::string quote = "'";
    quote += toolkit::qt::toStdString(text);
    quote += "'";
    return quote;
}

// "'text' problem".
std::string describe(const QString& text, const std::string& problem) {
    std::string message = quoted(text);
    message += ' ';
    message += problem;
    return message;
}

std::string describe(const QWidget& widget, const std::string& problem) {
    return describe(shownText(widget), problem);
}

// Whether a caption fits its control, by the rules of the control: a label by the width of its
// text (the status bar's text panel is a label), a wrapping label by the height of its lines,
// a button by the caption's advance inside the button's margins (its size hint holds a minimum
// width that has nothing to do with the text). The height of one line is the layout's to
// choose; the room that matters is along the line.
void checkSize(const QWidget& widget, std::vector<std::string>& cut) {
    int needed = 0;
    int room = widget.width();
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap()) {
        needed = label->heightForWidth(label->width());
        room = label->height();
    } else if (label) {
        needed = label->sizeHint().width();
    } else {
        QString caption = shownText(widget);
        caption.remove('&');
        const int margin = widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        needed = widget.fontMetrics().horizontalAdvance(caption) + 2 * margin;
    }
    if (needed > room) {
        cut.push_back(describe(widget, "needs " + std::to_string(needed) + " pixels, has " +
                                           std::to_string(room)));
    }
}

void checkPlace(const QWidget& widget, std::vector<std::string>& cut) {
    const QWidget* parent = widget.parentWidget();
    if (!parent->rect().contains(widget.geometry())) {
        cut.push_back(describe(widget, "reaches out of its parent"));
    }
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && sibling != &widget && !shownText(*sibling).isEmpty() &&
            sibling->geometry().intersects(widget.geometry())) {
            cut.push_back(describe(widget, "overlaps " + quoted(shownText(*sibling))));
        }
    }
}

// Where a one-line label's text stands inside its parent, by the label's alignment.
QRect textPlace(const QLabel& label) {
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    const QRect place = label.geometry();
    const Qt::Alignment alignment = label.alignment();
    const int left = alignment & Qt::AlignRight     ? place.right() + 1 - width
                     : alignment & Qt::AlignHCenter ? place.center().x() + 1 - width / 2
                                                    : place.left();
    return QRect(left, place.top(), width, place.height());
}

// Two texts side by side on one line read as one unless at least a space parts them: the
// labels' own edges may touch, their texts must not.
void checkNeighbours(const QLabel& label, std::vector<std::string>& cut) {
    if (label.wordWrap()) {
        return;
    }
    const QRect text = textPlace(label);
    const int space = label.fontMetrics().horizontalAdvance(' ');
    for (const QObject* child : label.parentWidget()->children()) {
        const auto* next = qobject_cast<const QLabel*>(child);
        if (!next || next == &label || next->wordWrap() || next->text().isEmpty() ||
            !next->isVisibleTo(label.parentWidget())) {
            continue;
        }
        const QRect nextText = textPlace(*next);
        const bool sameLine = text.top() <= nextText.bottom() && nextText.top() <= text.bottom();
        const int gap = nextText.left() - (text.right() + 1);
        if (sameLine && nextText.left() >= text.left() && gap < space) {
            cut.push_back(describe(label, "runs into " + quoted(next->text())));
        }
    }
}

void checkMenuBar(const QMenuBar& bar, std::vector<std::string>& cut) {
    for (QAction* action : bar.actions()) {
        const QRect place = bar.actionGeometry(action);
        if (action->isVisible() && (place.isEmpty() || !bar.rect().contains(place))) {
            cut.push_back(describe(action->text(), "has no room in the menu bar"));
        }
    }
}

// Places every child of a layout now (the status bar's text panel), not at the next pump.
void layOutNow(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->layout()) {
            widget->layout()->activate();
        }
    }
}

} // namespace

bool UseLanguage(const std::string& language) {
    return toolkit::qt::translation::use(language);
}

std::string Mnemonic(const TMenuItem& item) {
    const QKeySequence key = QKeySequence::mnemonic(toolkit::qt::peerOf(item).action()->text());
    return toolkit::qt::toStdString(key.toString(QKeySequence::PortableText));
}

std::vector<std::string> CutTexts(const TForm& form) {
    QWidget& window = toolkit::qt::peerOf(form).widget();
    window.ensurePolished();
    layOutNow(window);
    std::vector<std::string> cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!shownText(*widget).isEmpty()) {
            checkSize(*widget, cut);
            checkPlace(*widget, cut);
            if (const auto* label = qobject_cast<const QLabel*>(widget);
                label && label->isVisibleTo(&window)) {
                checkNeighbours(*label, cut);
            }
        }
    }
    if (const QMenuBar* bar = window.findChild<QMenuBar*>()) {
        checkMenuBar(*bar, cut);
    }
    return cut;
}

} // namespace TestSupport
