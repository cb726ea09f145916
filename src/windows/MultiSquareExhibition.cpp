// The grid's exhibition mode.

#include "windows/ExhibitionFile.h"
#include "windows/MultiSquarePrivate.h"

#include <Zintra/RUXCustomMainWindow.h>

#include <QContextMenuEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

namespace {

/// QString::arg() warns of a template without a place marker.
QString filledIn(const QString &textTemplate, const QString &value)
{
    // "Speed %1" with the value "5" becomes "Speed 5"; a template without a marker is returned
    // unchanged.
    static const QRegularExpression placeMarker(QStringLiteral("%L?[0-9]"));
    return textTemplate.contains(placeMarker) ? textTemplate.arg(value) : textTemplate;
}

} // namespace

void RUXCustomMultiSquarePrivate::enterExhibitionMode(const QString &iniPath,
                                                      const QString &resourceDir)
{
    // The cache keys name a place in the exhibition, not a file, so images kept from an earlier
    // one would be shown again.
    exhibitionImages.clear();
    exhibitionPath = iniPath;
    exhibitionImageDir = resourceDir;
    // Has to be set before endResetFrame(), whose layout places the cells from the file and makes
    // the labels only in this mode.
    exhibitionMode = true;

    const ExhibitionFile file = ExhibitionFile::read(exhibitionPath, q->size());
    // Holds the layout back while the grid becomes one row with a column for each cell of the
    // file; endResetFrame() then makes the containers and places them in one go.
    q->beginResetFrame();
    q->setRowAndColumn(1, file.cellCount);
    q->endResetFrame(true);
    q->setAllCellWidgetVisible(true);
    // Comes after endResetFrame(), since it fills labels that the layout has made.
    showExhibitionLabels(file);
    q->update();
}

void RUXCustomMultiSquarePrivate::exitExhibitionMode()
{
    exhibitionMode = false;
    // The labels are hidden but kept, and the next exhibition uses them again.
    for (const ExhibitionLabel &label : qAsConst(exhibitionLabels)) {
        if (label.widget)
            label.widget->hide();
    }
    q->update();
}

void RUXCustomMultiSquarePrivate::layOutExhibition()
{
    // Read again at each layout, because the rectangles are asked for at the grid's present size.
    // Rectangles and cells are paired by position, and what either list has beyond the other is
    // left out.
    const ExhibitionFile file = ExhibitionFile::read(exhibitionPath, q->size());
    for (int i = 0; i < file.cells.size() && i < cells.size(); ++i) {
        if (const Container container = containers.value(cells.at(i)))
            container->setGeometry(file.cells[i].rect);
    }

    // This runs again whenever the grid is laid out, so existing labels must be kept, along with
    // the values they show.
    if (!exhibitionLabels.isEmpty())
        return;
    exhibitionLabels.resize(file.texts.size());
    for (ExhibitionLabel &label : exhibitionLabels) {
        label.widget = new QLabel(q);
        // Stays hidden until showExhibitionLabels() gives it a text and a place.
        label.widget->hide();
    }
}

void RUXCustomMultiSquarePrivate::showExhibitionLabels(const ExhibitionFile &file)
{
    for (int i = 0; i < file.texts.size() && i < exhibitionLabels.size(); ++i) {
        ExhibitionLabel &label = exhibitionLabels[i];
        // Kept apart from the shown text, so that each new value is filled into the template: "%1
        // km" can show "5 km" and later "7 km".
        label.textTemplate = file.texts[i].value;
        if (!label.widget)
            continue;
        label.widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.widget->setText(label.textTemplate);
        label.widget->setGeometry(file.texts[i].rect);
        // A label of an earlier exhibition is older than the containers, and so lies below them.
        label.widget->raise();
        label.widget->show();
    }
}

void RUXCustomMultiSquarePrivate::setExhibitionLabelValue(int index, const QString &value)
{
    // The index counts from 1, so 1 means the first text in the file; an index outside the labels
    // is ignored.
    if (index < 1 || index > exhibitionLabels.size())
        return;
    const ExhibitionLabel &label = exhibitionLabels.at(index - 1);
    if (label.widget)
        label.widget->setText(filledIn(label.textTemplate, value));
}

// Called on the first request for a context menu. The grid owns both menu and action, and later
// requests use them again.
void RUXCustomMultiSquarePrivate::createExhibitionMenu()
{
    auto *action = new QAction(RUXCustomMultiSquare::tr("Exit Exhibition Mode"), q);
    QObject::connect(action, &QAction::triggered, q, &RUXCustomMultiSquare::on_ExhibitionAction);
    exitMenu = new RUXCustomMenu(q);
    exitMenu->addAction(action);
}

/// A menu whose action destroys the grid has to outlive it: QMenu is still at work.
void RUXCustomMultiSquarePrivate::releaseExhibitionMenu()
{
    // A menu that is not running stays the grid's child and is deleted with it.
    if (!exitMenu || !exitMenuRunning)
        return;
    exitMenu->hide();
    // Without a parent the menu is no longer deleted along with the grid. The flags are passed on
    // because setParent() would otherwise reset them, and the menu would stop being a popup.
    exitMenu->setParent(nullptr, exitMenu->windowFlags());
    exitMenu->deleteLater();
}

const SkinImage &RUXCustomMultiSquarePrivate::exhibitionImage(const QString &cacheKey,
                                                              const QString &fileName)
{
    // Qt warns of a path with a null character, which an ini file can spell.
    const QString path = fileName.contains(QChar::Null)
                             ? QString()
                             : exhibitionImageDir + QLatin1Char('/') + fileName;
    // An image is made only on the first use of its key; after that the cached one is returned,
    // whatever the file name.
    return exhibitionImages.try_emplace(cacheKey, path).first->second;
}

void RUXCustomMultiSquarePrivate::paintExhibition()
{
    // The order of painting is the order of stacking: background, then colored rectangles, then
    // images on top.
    const ExhibitionFile file = ExhibitionFile::read(exhibitionPath, q->size());
    QPainter painter(q);
    exhibitionImage(QStringLiteral("Common_background"), file.background).draw(&painter, q->rect());
    for (const ExhibitionFile::Entry &entry : file.colorRects) {
        if (!entry.rect.isEmpty())
            painter.fillRect(entry.rect, QColor(entry.value));
    }
    for (int i = 0; i < file.images.size(); ++i) {
        const ExhibitionFile::Entry &entry = file.images[i];
        const SkinImage &image = exhibitionImage(QStringLiteral("Image_%1").arg(i), entry.value);
        // Only the corner of the entry's rectangle counts, as the image keeps its own size.
        image.draw(&painter, {entry.rect.topLeft(), image.size()});
    }
}

void RUXCustomMultiSquare::EnterExhibitionMode(const QString &iniPath, const QString &resourceDir)
{
    RUXCustomMainWindow::cSetIsFullScreen(true, nullptr);
    setGeometry(screen()->availableGeometry());
    // Changing the window flags hides the widget, so it has to be shown again afterwards.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    showFullScreen();
    // In a running exhibition a second call renews the full-screen window but ignores the new
    // paths.
    if (!d->exhibitionMode)
        d->enterExhibitionMode(iniPath, resourceDir);
}

void RUXCustomMultiSquare::ExitExhibitionMode()
{
    RUXCustomMainWindow::cSetIsFullScreen(false, nullptr);
    // Makes the grid an ordinary child of its parent again, if it has one; this hides it, hence
    // showNormal().
    setWindowFlags(Qt::Widget);
    showNormal();
    if (d->exhibitionMode)
        d->exitExhibitionMode();
}

void RUXCustomMultiSquare::SetExhibitionLabelValue(int index, const QString &value)
{
    d->setExhibitionLabelValue(index, value);
}

void RUXCustomMultiSquare::on_ExhibitionAction()
{
    if (d->exhibitionMode)
        ExitExhibitionMode();
}

void RUXCustomMultiSquare::contextMenuEvent(QContextMenuEvent *event)
{
    if (d->exhibitionMode && !d->exitMenuRunning) {
        if (!d->exitMenu)
            d->createExhibitionMenu();
        const QPointer<RUXCustomMultiSquare> alive(this);
        // exec() runs an event loop of its own. The flag keeps a further request from opening the
        // menu twice, and tells releaseExhibitionMenu() that the menu must outlive the grid.
        d->exitMenuRunning = true;
        d->exitMenu->exec(event->globalPos());
        // The chosen action may have led to the grid's destruction, after which no member may be
        // touched, not even to reset the flag.
        if (!alive) {
            event->accept();
            return;
        }
        d->exitMenuRunning = false;
    }
    QWidget::contextMenuEvent(event);
}

void RUXCustomMultiSquare::paintEvent(QPaintEvent *event)
{
    if (d->exhibitionMode)
        d->paintExhibition();
    else
        RUXCustomWidget::paintEvent(event);
}
