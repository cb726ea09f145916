/*
 * Fills a table of backup jobs, a tree of folders, a plain list and a small table of rules, each
 * with a styled or sortable header where it has one. A header is installed before the columns are
 * named and sized, since those settings belong to the header in place. Clicks on a header are
 * turned into sorting by explicit connections, and the boxes in the job table's first column are
 * kept in step with the one in its header. Watches are connected after the views are filled, so
 * the page does not hear of the set-up.
 */
#include "Pages.h"

#include <Zintra/RUXCustomHeaderView.h>
#include <Zintra/RUXCustomListWidget.h>
#include <Zintra/RUXCustomTableWidget.h>
#include <Zintra/RUXCustomTreeWidget.h>

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>

namespace {

// The values are column numbers, so the labels and widths in addJobHeader() must follow the same
// order. The last entry is not a column but their number, 6.
enum JobColumn { Chosen, Job, Source, Files, Progress, Nightly, JobColumnCount };
enum FolderColumn { Folder, Included, Copied };

constexpr int kLowerViewHeight = 184;

struct BackupJob
{
    QString name;
    QString source;
    int files;
    int percent;
    bool nightly;
};

Qt::SortOrder sortOrder(bool ascending)
{
    return ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void addJob(RUXCustomTableWidget *table, const BackupJob &job)
{
    // The new row goes to the end, and its number is used until the row is filled, so the table
    // must not sort itself meanwhile.
    const int row = table->rowCount();
    table->insertRow(row);
    // The boxes need items too, by which they know their row after sorting.
    for (int column = 0; column < JobColumnCount; ++column)
        table->setItem(row, column, new QTableWidgetItem);
    // The texts go into items made by the loop above; without it, item() would return null.
    table->item(row, Job)->setText(job.name);
    table->item(row, Source)->setText(job.source);
    // As text, 9310 would come after 48207.
    table->item(row, Files)->setData(Qt::DisplayRole, job.files); // sorts as a number

    // The tip holds the full path, which the column may be too narrow to show.
    table->setDetailTip(row, Source, job.name + "\r\n" + job.source);
    table->setCheckBoxVisible(row, Chosen);
    table->setProgressBarVisible(row, Progress);
    table->updateProgressBarValue(row, Progress, job.percent);
    table->setBlockCheckBoxVisible(row, Nightly);
    table->setCellCheckState(row, Nightly, job.nightly ? Qt::Checked : Qt::Unchecked);
}

/// Has the header's box check all rows, and show whether all, some or none are checked.
void linkBoxes(RUXCustomTableWidget *table, RUXCustomCheckHeaderView *header)
{
    header->setCheckBoxVisible(Chosen);
    // Copies the header's state to the rows, whatever their state was.
    QObject::connect(header, &RUXCustomCheckHeaderView::SigCheckStateChange, table, [=] {
        const Qt::CheckState state = header->checkState(Chosen);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setCellCheckState(row, Chosen, state);
    });
    // Starts from the first row and falls back to partial as soon as another differs. Checked,
    // unchecked, checked gives partial, and it stays so for the remaining rows. Only the Chosen
    // column is read, so a change in the Nightly boxes leaves the header's state as it was.
    QObject::connect(table, &RUXCustomTableWidget::SigCellCheckStateChanged, header, [=] {
        Qt::CheckState state = table->cellCheckState(0, Chosen);
        for (int row = 1; row < table->rowCount(); ++row) {
            if (table->cellCheckState(row, Chosen) != state)
                state = Qt::PartiallyChecked;
        }
        header->setCheckState(Chosen, state);
    });
}

RUXCustomCheckHeaderView *addJobHeader(RUXCustomTableWidget *table)
{
    auto *header = new RUXCustomCheckHeaderView;
    // Has to come first: labels, widths and sorting below are applied to the header that the table
    // has at that time.
    table->setHorizontalHeader(header);
    table->connetSectionResized(true); // the tips are to follow the new header
    // Creates the sections; before this there is nothing for resizeSection() to resize.
    table->setColumnCount(JobColumnCount);
    table->setHorizontalHeaderLabels({QString(), Page::tr("Backup"), Page::tr("Source"),
                                      Page::tr("Files"), Page::tr("Progress"),
                                      Page::tr("Nightly")});
    // The last column takes the space that is left, so Nightly can become wider than its 72
    // pixels.
    header->setStretchLastSection(true);
    int column = 0;
    for (const int width : {44, 160, 256, 88, 184, 72})
        header->resizeSection(column++, width);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Only these three columns can be sorted by a click on the header.
    for (const int sortable : {Job, Source, Files})
        header->enableSort(sortable);
    // The header only announces the wish to sort; the rows are moved here, with the flag
    // translated into Qt's order.
    QObject::connect(header, &RUXCustomSortHeaderView::SigSortByColumn, table,
                     [=](int by, bool ascending) { table->sortItems(by, sortOrder(ascending)); });
    linkBoxes(table, header);
    return header;
}

void addTable(Page *page)
{
    auto *table = new RUXCustomTableWidget;
    table->verticalHeader()->setDefaultSectionSize(34);
    // Eight rows of 34 pixels need 272, more than this height, so the table scrolls.
    table->setFixedHeight(238);
    RUXCustomCheckHeaderView *header = addJobHeader(table);
    const BackupJob jobs[] = {
        {Page::tr("Accounts"), "Finance/Ledgers", 1284, 100, true},
        {Page::tr("Design library"), "Studio/Brand/Spring campaign/Final artwork/Print", 9310, 64,
         true},
        {Page::tr("Mail archive"), "Mail/Archive", 48207, 31, false},
        {Page::tr("Contracts"), "Legal/Suppliers/Signed agreements/Northern region", 412, 100,
         true},
        {Page::tr("Site photos"), "Projects/Harbour bridge/Photos", 7655, 8, false},
        {Page::tr("Web shop"), "Servers/Shop/Database", 36, 0, true},
        {Page::tr("Training videos"), "People/Training/Videos", 128, 77, false},
        {Page::tr("Wiki"), "Servers/Wiki", 2941, 52, true}};
    for (const BackupJob &job : jobs)
        addJob(table, job);
    table->sortItems(Job);
    // The table was sorted directly and not by a click, so the header must be told the column and
    // direction to show.
    header->setSortRule(Job, true);
    header->showSortIcon(Job);
    // Row numbers count after the sort: with the English names, row 2 is the design library, after
    // the accounts and the contracts. The boxes are already linked, so the header follows this
    // one.
    table->setCellCheckState(2, Chosen, Qt::Checked);
    table->selectRow(2);

    page->addCard("RUXCustomTableWidget, RUXCustomCheckHeaderView", Card::Full)->addFilling(table);
    page->watch(table, &RUXCustomTableWidget::SigCellCheckStateChanged);
    page->watch(header, &RUXCustomCheckHeaderView::SigCheckStateChange);
    page->watch(header, &RUXCustomSortHeaderView::SigSortByColumn);
    page->addScene("balloon", [table = QPointer(table)] {
        if (!table)
            return;
        // The search goes by the source path, which is not translated, so it finds the contracts
        // in any language and after any sorting. The job has to stay in the table, as first()
        // needs a match.
        const QTableWidgetItem *clipped = table->findItems("Legal/", Qt::MatchStartsWith).first();
        const QPoint cell = table->visualItemRect(clipped).center();
        // Imitates a pointer resting on the cell. The position is in the viewport's coordinates,
        // so the event goes to the viewport and not to the table.
        QHelpEvent rest(QEvent::ToolTip, cell, table->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(table->viewport(), &rest);
    });
}

void addFolders(RUXCustomTreeWidget *tree)
{
    // The percentage also decides the box: a folder of which nothing is copied, such as the music
    // at 0, starts unchecked. A parent's figure is passed in like the others and is not worked out
    // from its children.
    const auto add = [&](QTreeWidgetItem *parent, const QString &name, int percent) {
        auto *item = new QTreeWidgetItem(parent, {name});
        tree->setDetailTip(item, Folder, name);
        tree->setCheckBoxVisible(item, Included);
        tree->setCellCheckState(item, Included, percent > 0 ? Qt::Checked : Qt::Unchecked);
        tree->setProgressBarVisible(item, Copied);
        tree->updateProgressBarValue(item, Copied, percent);
        return item;
    };
    // Items below the invisible root are the top-level ones.
    QTreeWidgetItem *documents = add(tree->invisibleRootItem(), Page::tr("Documents"), 72);
    add(documents, Page::tr("Invoices"), 100);
    add(documents, Page::tr("Minutes of the quarterly board meetings"), 45);
    QTreeWidgetItem *music = add(tree->invisibleRootItem(), Page::tr("Music"), 0);
    add(music, Page::tr("Podcasts"), 0);
    QTreeWidgetItem *pictures = add(tree->invisibleRootItem(), Page::tr("Pictures"), 18);
    add(pictures, Page::tr("Holidays"), 36);
    add(pictures, Page::tr("Scans"), 0);
    // Music is left collapsed, so the tree shows both states.
    documents->setExpanded(true);
    pictures->setExpanded(true);
}

void addTree(Page *page)
{
    auto *tree = new RUXCustomTreeWidget;
    auto *header = new RUXCustomSortHeaderView;
    tree->setHeader(header);
    // Called after the new header is in place, as in the job table, so that the tips follow that
    // one.
    tree->connetSectionResized(true);
    // Sets the number of columns as well, so the widths below must come later. The third column
    // gets none, as it stretches.
    tree->setHeaderLabels({Page::tr("Folder"), Page::tr("Include"), Page::tr("Copied")});
    tree->setFixedHeight(kLowerViewHeight);
    tree->setEnableCopy(true);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->resizeSection(Folder, 168);
    header->resizeSection(Included, 60);
    header->enableSort(Folder);
    QObject::connect(header, &RUXCustomSortHeaderView::SigSortByColumn, tree,
                     [=](int by, bool ascending) { tree->sortItems(by, sortOrder(ascending)); });
    addFolders(tree);
    tree->setCurrentItem(tree->topLevelItem(0));

    page->addCard("RUXCustomTreeWidget, RUXCustomSortHeaderView")->addFilling(tree);
    page->watch(tree, &RUXCustomTreeWidget::SigCellCheckStateChanged);
    page->watch(header, &RUXCustomSortHeaderView::SigSortByColumn);
    page->addScene("copy-menu", [tree = QPointer(tree)] {
        if (!tree)
            return;
        const QPoint cell(120, 16);
        // The pointer is moved onto the cell while the menu is requested and is put back
        // afterwards. The signal's direct handlers run within the emit, so the old position
        // returns only when they are done.
        const QPoint cursor = QCursor::pos();
        QCursor::setPos(tree->viewport()->mapToGlobal(cell));
        emit tree->customContextMenuRequested(cell);
        QCursor::setPos(cursor);
    });
}

void addListAndStyleHeader(Page *page)
{
    auto *list = new RUXCustomListWidget;
    list->addItems({Page::tr("Office server"), Page::tr("External disk"), Page::tr("Cloud storage"),
                    Page::tr("Tape library"), Page::tr("Branch office"), Page::tr("Laptop"),
                    Page::tr("Memory stick")});
    // Done before the watch is connected, so this first selection is not reported.
    list->setCurrentRow(0);
    list->setFixedHeight(kLowerViewHeight);
    page->watch(list, &QListWidget::currentRowChanged);

    const QList<QStringList> rules = {{Page::tr("Hourly"), "24"},
                                      {Page::tr("Daily"), "14"},
                                      {Page::tr("Weekly"), "8"},
                                      {Page::tr("Monthly"), "12"},
                                      {Page::tr("Yearly"), "5"}};
    auto *kept = new RUXCustomTableWidget;
    kept->setHorizontalHeader(new RUXCustomStyleHeaderView(Qt::Horizontal));
    // The cells must exist before they are filled, as setItem() ignores a row or column outside
    // the table.
    kept->setColumnCount(2);
    kept->setRowCount(rules.size());
    kept->setHorizontalHeaderLabels({Page::tr("Version"), Page::tr("Kept")});
    kept->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    kept->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The five rows share the height evenly, so they fit without scrolling.
    kept->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    kept->setShowGrid(false);
    kept->setFixedHeight(kLowerViewHeight);
    for (int row = 0; row < rules.size(); ++row) {
        // The column number is also the position in the rule, so the version comes first and the
        // number kept second.
        for (const int column : {0, 1})
            kept->setItem(row, column, new QTableWidgetItem(rules[row][column]));
    }

    page->addCard("RUXCustomListWidget, RUXCustomStyleHeaderView")->addRow({list, kept});
}

} // namespace

void fillItemViewsPage(Page *page)
{
    addTable(page);
    addTree(page);
    addListAndStyleHeader(page);
}
