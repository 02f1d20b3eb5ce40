#pragma once

#include <QAccessibleWidget>
#include <QStringList>
#include <vector>

namespace toolkit::qt {

class ImageView;
struct AccessibleGrid;

// What assistive technology sees of a picture: a graphic, or with a grid a table whose cells
// are named by the grid; the table tells of each cell whose name has changed since assistive
// technology last heard of it. The cells live as long as the table.
class PictureTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PictureTable(ImageView& view);
    ~PictureTable() override;

    // Sends a name change for each cell whose name differs from the one last told.
    void tellChangedCells();

    QString cellName(int row, int column) const;
    QRect cellRect(int row, int column) const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int columnCount() const override;
    QString columnDescription(int) const override { return {}; }
    int rowCount() const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const AccessibleGrid* grid() const;
    // The cells in reading order, made on first use.
    const std::vector<QAccessibleInterface*>& cells() const;

    mutable std::vector<QAccessibleInterface*> cells_;
    mutable std::vector<QAccessible::Id> cellIds_;
    // The names last told, from the cells' making on, in the cells' order.
    mutable QStringList toldNames_;
};

} // namespace toolkit::qt
