/*
 * Presents an ImageView to assistive technology as a plain graphic or, when the view has an
 * accessible grid, as a table. The grid is asked for anew on each call, and role, interface and
 * dimensions follow from it. The cells are built once, row by row, and hold only their position;
 * for name and rectangle they call back into the table. cells_, cellIds_ and toldNames_ grow in
 * step, so one index serves all three.
 */
#include "toolkit/qt/PictureTable.h"

#include "toolkit/qt/AccessibleGrid.h"
#include "toolkit/qt/ImageView.h"
#include "toolkit/qt/QtText.h"

namespace toolkit::qt {
namespace {

// One cell of a picture's table. It has no object of its own: its name and place come from
// the table.
class PictureCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    PictureCell(PictureTable& table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override { return table_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? table_.cellName(row_, column_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return table_.cellRect(row_, column_); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return {}; }
    // The cast matters because the cell interface is a separate base class: its address differs
    // from that of the object's first base, and a void pointer would not adjust it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &table_; }

private:
    PictureTable& table_;
    int row_;
    int column_;
};

} // namespace

PictureTable::PictureTable(ImageView& view) : QAccessibleWidget(&view, QAccessible::Graphic) {}

// The cells are registered with Qt's cache of interfaces, which owns them from then on and may
// have deleted them already (at the program's end): they go by their ids, which stay safe.
PictureTable::~PictureTable() {
    for (const QAccessible::Id id : cellIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// The cast holds because the constructor accepts nothing but an ImageView. The result is null for
// a picture without a grid.
const AccessibleGrid* PictureTable::grid() const {
    return static_cast<const ImageView*>(widget())->accessibleGrid();
}

// The cells are made when assistive technology first asks for them: the names it sees then are
// those that later changes are told against.
const std::vector<QAccessibleInterface*>& PictureTable::cells() const {
    const AccessibleGrid* shape = grid();
    // Without a grid nothing is stored, so a grid that appears later still gets its cells on the
    // next call. Once made, the cells are not rebuilt, and cellAt() counts on the grid keeping its
    // shape.
    if (cells_.empty() && shape) {
        // Cells keep a non-const reference to their table, which this const method can give them
        // only through the cast.
        auto& table = const_cast<PictureTable&>(*this);
        for (int row = 0; row < shape->rows; ++row) {
            for (int column = 0; column < shape->columns; ++column) {
                auto* cell = new PictureCell(table, row, column);
                cellIds_.push_back(QAccessible::registerAccessibleInterface(cell));
                cells_.push_back(cell);
                table.toldNames_.push_back(cell->text(QAccessible::Name));
            }
        }
    }
    return cells_;
}

void PictureTable::tellChangedCells() {
    // If this call is what makes the cells, their current names are recorded as told and the loop
    // sends nothing.
    const auto& all = cells();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const QString name = all[index]->text(QAccessible::Name);
        QString& told = toldNames_[static_cast<qsizetype>(index)];
        if (name != told) {
            // Stored before the event goes out, so a call back into this method during the event
            // finds this cell unchanged.
            told = name;
            QAccessibleEvent event(all[index], QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

QString PictureTable::cellName(int row, int column) const {
    const AccessibleGrid* shape = grid();
    return shape ? toQString(shape->cellName(row, column)) : QString();
}

// The cells share the picture evenly; the picture's own drawing may have margins, which a
// screen reader's pointer does not need to know.
QRect PictureTable::cellRect(int row, int column) const {
    const QRect whole = rect();
    const int rows = rowCount();
    const int columns = columnCount();
    // Without a grid both counts are 0, and the divisions below would fail.
    if (rows == 0 || columns == 0) {
        return {};
    }
    // Multiplying before dividing spreads the remainder, and each cell ends where the next begins.
    // A picture 100 wide from 0 with 3 columns has edges at 0, 33, 66 and 100, so the widths are
    // 33, 33 and 34.
    const int left = whole.left() + whole.width() * column / columns;
    const int top = whole.top() + whole.height() * row / rows;
    const int right = whole.left() + whole.width() * (column + 1) / columns;
    const int bottom = whole.top() + whole.height() * (row + 1) / rows;
    // A QRect built from two points includes the second one, hence the -1: the first column above
    // covers 0 to 32.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void* PictureTable::interface_cast(QAccessible::InterfaceType type) {
    // The table interface is offered only with a grid, in step with role(); other requests go to
    // the base class.
    if (type == QAccessible::TableInterface && grid()) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role PictureTable::role() const {
    return grid() ? QAccessible::Table : QAccessible::Graphic;
}

int PictureTable::childCount() const {
    // Asking for the count already makes the cells. A picture without a grid has no children.
    return static_cast<int>(cells().size());
}

QAccessibleInterface* PictureTable::child(int index) const {
    const auto& all = cells();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                              : nullptr;
}

int PictureTable::indexOfChild(const QAccessibleInterface* child) const {
    const auto& all = cells();
    for (std::size_t index = 0; index < all.size(); ++index) {
        // Compares addresses, which works because the same cell objects are handed out every time.
        if (all[index] == child) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Takes a point in screen coordinates, as the cells' rectangles are; a point outside the picture
// gives null.
QAccessibleInterface* PictureTable::childAt(int x, int y) const {
    for (QAccessibleInterface* cell : cells()) {
        if (cell->rect().contains(x, y)) {
            return cell;
        }
    }
    return nullptr;
}

QAccessibleInterface* PictureTable::cellAt(int row, int column) const {
    // Each index needs its own test: with 3 columns, row 0 and column 3 would give index 3, the
    // first cell of row 1.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    // Matches the order in which cells() fills the list: with 3 columns, row 2 and column 1 are
    // index 7.
    return child(row * columnCount() + column);
}

int PictureTable::columnCount() const {
    const AccessibleGrid* shape = grid();
    return shape ? shape->columns : 0;
}

int PictureTable::rowCount() const {
    const AccessibleGrid* shape = grid();
    return shape ? shape->rows : 0;
}

} // namespace toolkit::qt
