/*
 * Builds a page of three cards: a wall of camera cells, a single container and a picture with a
 * rectangle dialog over it. The wall derives from the grid, so layout buttons, mouse hooks and the
 * exhibition work on one object, which rebuilds its cells whenever the layout or the mode changes.
 * What the user does is reported to the page through signals. The scenes registered on the page
 * drive the same methods as the buttons, and hold guarded pointers because they may be run after a
 * widget is gone.
 */
#include "Pages.h"
#include "pages/CropView.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomBackgroundWidget.h>
#include <Zintra/RUXCustomMultiSquare.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QTimer>

namespace {

const char kCameraIcon[] = ":/Zintra/gallery/camera.png";

/// Stands in for a live picture. It ignores the mouse, so its cell gets the clicks.
class Camera : public QWidget
{
public:
    Camera(const QString &name, const QString &picture)
        : m_path(":/Zintra/gallery/" + picture + "@2x.png")
    {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QPixmap picture(m_path);
        // Picks the part of the picture that has the cell's proportions, so the picture fills the
        // cell without being distorted. A 200 × 100 cell and an 800 × 600 picture give an 800 ×
        // 400 source, which centring places so that about 100 pixels are cut off at the top and at
        // the bottom.
        QRect source({}, size().scaled(picture.size(), Qt::KeepAspectRatio));
        source.moveCenter(picture.rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture, source);
        painter.drawText(rect().adjusted(8, 4, 0, 0), objectName());
    }

private:
    const QString m_path;
};

/// A host derives from the grid: that is how it sets the cells and hears of clicks.
class CameraWall : public RUXCustomMultiSquare
{
public:
    explicit CameraWall(Page *page)
        : m_page(page)
    {
    }

    // The layout needs at least three cells, because addCameras() fills the indexes 0 to 2 without
    // checking. The old containers are marked for deletion before the reset, while the new ones do
    // not exist yet; the cameras go in between the begin and end calls, after the layout that
    // their indexes refer to.
    void showCells(const QString &layout)
    {
        discardCells();
        beginResetFrame();
        setCeilsInfo(layout);
        addCameras();
        endResetFrame();
        setAllCellWidgetVisible(true);
        setCurrentIndex(ceilIndexs().first());
    }

    void exhibit()
    {
        // Being a window is taken as being in an exhibition already, so that one is left first.
        // This runs the override below, which rebuilds the page's cells, and they are then
        // discarded again for the new exhibition.
        if (isWindow())
            ExitExhibitionMode();
        discardCells();
        EnterExhibitionMode(":/gallery/exhibition.ini", ":/Zintra/gallery");
        addCameras();
        SetExhibitionLabelValue(1, Page::tr("Coast watch"));
        SetExhibitionLabelValue(2, Page::tr("Right-click to leave the exhibition"));
    }

    // The base class leaves the mode first, and then the cells are built anew, since exhibit()
    // threw away the ones the page had. The layout is asked for after the base call, not
    // remembered here.
    void ExitExhibitionMode() override
    {
        RUXCustomMultiSquare::ExitExhibitionMode();
        showCells(currentCeilInfo());
    }

protected:
    bool doMouseSingleClicked(QWidget *camera, const QPoint &) override
    {
        // A click can come without a camera, which is reported with an empty name.
        emit m_page->reported("doMouseSingleClicked(" + (camera ? camera->objectName() : "") + ')');
        return true;
    }

    void doMouseDoubleClick(QWidget *camera) override
    {
        // A double-click toggles: the first enlarges the camera, and the next one restores the
        // grid by passing null, whichever camera it hits. A double-click without a camera also
        // ends in the restored state.
        m_enlarged = camera && !m_enlarged;
        doFullGeometry(m_enlarged ? camera : nullptr);
    }

    // Answers false while a camera is enlarged, when there is no grid in view to exchange cells
    // in.
    bool doBeforeExchangeCell(CeilIndex, QPaintDevice *, bool &) override { return !m_enlarged; }

    /// A closed exhibition goes back into the page, once Qt is done with its window.
    void closeEvent(QCloseEvent *) override
    {
        // The zero timer runs after the close event has returned. If the wall is visible again by
        // then, there is nothing to take back, and if the wall has been destroyed, the timer is
        // dropped with it.
        QTimer::singleShot(0, this, [this] {
            if (isHidden())
                ExitExhibitionMode();
        });
    }

private:
    /// The grid would keep the old containers, and the cameras in them, for as long as it lives.
    void discardCells()
    {
        // The enlarged camera goes with its container, so the flag must not outlive it.
        m_enlarged = false;
        // Takes whatever containers lie below the grid at this moment, so it has to run before new
        // ones are made. Deletion waits for the event loop; asking twice for the same container,
        // as a repeated exhibition does, is harmless.
        for (QWidget *container : findChildren<RUXCustomBackgroundWidget *>())
            container->deleteLater();
    }

    void addCameras()
    {
        setCentralWidget(ceilIndexs().at(0), new Camera(Page::tr("Harbour"), "harbour"));
        setCentralWidget(ceilIndexs().at(1), new Camera(Page::tr("Old town"), "town"));
        setCentralWidget(ceilIndexs().at(2), new Camera(Page::tr("North hills"), "hills"));
        setBackgroundInfo(kCameraIcon, Page::tr("No camera"));
    }

    Page *const m_page;
    bool m_enlarged = false;
};

void addGrid(Page *page)
{
    using Grid = RUXCustomMultiSquare;
    // Four cells on a raster of 2 by 4: the first covers a block of 2 by 2, the last covers two
    // places, and the other two cover one each.
    const QString featured = "2;4;(0,0,1,1)*(0,2,0,2)*(0,3,0,3)*(1,2,1,3)*";
    const QPointer<CameraWall> wall = new CameraWall(page);
    wall->setMinimumHeight(184);
    wall->showCells(featured);

    const auto layoutButton = [&](const QString &text, const QString &layout) {
        RUXCustomPushButton *button = makeButton(text);
        // The inner lambda copies the layout and the pointer, because it lives on after addGrid()
        // has returned.
        QObject::connect(button, &QAbstractButton::clicked, wall, [=] { wall->showCells(layout); });
        return button;
    };
    RUXCustomPushButton *exhibit =
        makeButton(Page::tr("Exhibition"), RUXCustomPushButton::DarkBlack);
    QObject::connect(exhibit, &QAbstractButton::clicked, wall, &CameraWall::exhibit);

    Card *card = page->addCard("RUXCustomMultiSquare", Card::Full);
    // The layout of 1 × 3 has just the three cells that the cameras need; 2 × 4 leaves five of its
    // eight without one.
    card->addRow({layoutButton(Page::tr("Featured"), featured),
                  layoutButton("1 × 3", Grid::toCeilInfos(Grid::toCeilIndexs(1, 3))),
                  layoutButton("2 × 4", Grid::toCeilInfos(Grid::toCeilIndexs(2, 4))), exhibit,
                  makeLabel(Page::tr("Drag the current cell by its top, or double-click a camera."),
                            "Caption")});
    card->addFilling(wall);

    page->addScene("exhibition", [wall] {
        if (wall)
            wall->exhibit();
    });
    page->addScene("exhibition-menu", [wall] {
        if (!wall)
            return;
        wall->exhibit();
        // The centre is taken after exhibit(), which may have changed the wall's size and
        // position. The event is delivered at once, so it can live on the stack.
        const QPoint centre = wall->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, wall->mapToGlobal(centre));
        QApplication::sendEvent(wall, &event);
    });
}

void addContainer(Page *page)
{
    auto *container = new RUXCustomBackgroundWidget;
    container->InitData();
    container->setBackgroundInfo(":/Zintra/Hint/figure.png", Page::tr("Nothing here yet"));
    // The container does not check itself here; the click is turned into a toggle of its checked
    // state.
    QObject::connect(container, &RUXCustomBackgroundWidget::singleClicked, container,
                     [container] { container->setChecked(!container->isChecked()); });
    page->watch(container, &RUXCustomBackgroundWidget::singleClicked);
    page->watch(container, &RUXCustomBackgroundWidget::afterMouseDoubleClick);
    page->addCard("RUXCustomBackgroundWidget")->addFilling(container);
}

void addRectangleDialog(Page *page)
{
    const QPointer<CropView> view = new CropView(":/Zintra/gallery/hills@2x.png");
    view->setMinimumHeight(170);
    page->watch(view->dialog(), &RUXCustomDrawRectDialog::cSigDrawRectChange);
    page->watch(view->dialog(), &RUXCustomDrawRectDialog::cSigWheelEvent);

    // The dialog is given its colour again at each change of skin, looked up at that moment.
    QObject::connect(page, &Page::skinChanged, view->dialog(), [dialog = view->dialog()] {
        dialog->cSetDrawRectColor(RUXCustom::getDataBaseColor("RUXCustom_DrawRect_Color").color());
    });

    const auto button = [&](const QString &text, void (CropView::*action)()) {
        RUXCustomPushButton *result = makeButton(text);
        QObject::connect(result, &QAbstractButton::clicked, view, action);
        return result;
    };
    Card *card = page->addCard("RUXCustomDrawRectDialog");
    card->addRow({button(Page::tr("Adjust"), &CropView::adjust),
                  button(Page::tr("Draw"), &CropView::draw),
                  button(Page::tr("Done"), &CropView::finish),
                  makeLabel(Page::tr("The wheel zooms."), "Caption")});
    card->addFilling(view);
    page->addScene("rectangle", [view] {
        if (view)
            view->adjust();
    });
}

} // namespace

void fillCellGridPage(Page *page)
{
    // Must come before the widgets, as CropView reads the size of its picture when it is
    // constructed. The macro cannot be used inside a namespace, so it stands in this global
    // function.
    Q_INIT_RESOURCE(gallery);
    addGrid(page);
    addContainer(page);
    addRectangleDialog(page);
}
