#pragma once

#include "core/SkinImage.h"
#include "windows/CellGeometry.h"

#include <Zintra/RUXCustomBackgroundWidget.h>
#include <Zintra/RUXCustomMenu.h>

#include <QLabel>
#include <QMap>
#include <QPointer>

#include <functional>
#include <map>

struct ExhibitionFile;

/// Deletes the containers that no cell registers any more, once they hold no widget of the
/// host's: until then they keep those widgets from being destroyed.
class RetiredContainers : public QObject
{
public:
    void retire(RUXCustomBackgroundWidget *container);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class RUXCustomMultiSquarePrivate
{
public:
    using Container = QPointer<RUXCustomBackgroundWidget>;

    enum LayoutMode { Always, WhenResized, WithNewContainers };

    /// A drop on the grid: the cell of this grid's drag, if any, and the cell under the pointer.
    struct Drop
    {
        CeilIndex source;
        Container sourceContainer;
        CeilIndex target;
    };

    struct ExhibitionLabel
    {
        QPointer<QLabel> widget;
        QString textTemplate;
    };

    explicit RUXCustomMultiSquarePrivate(RUXCustomMultiSquare *grid)
        : q(grid)
    {
    }

    // RUXCustomMultiSquare.cpp
    void resetCells();
    void createCellWidgets();
    /// Safe against whatever the host's widgets do to the cells when they are shown or hidden.
    void forEachContainer(const std::function<void(RUXCustomBackgroundWidget *)> &action) const;
    CeilIndex indexOfCellWidget(const QWidget *widget) const;
    RUXCustomBackgroundWidget *sendingContainer() const;
    /// Runs a hook; false if that destroyed the grid or the container, or took it out of its cell.
    bool outlasts(RUXCustomBackgroundWidget *container, const std::function<void()> &hook) const;
    void setCurrentIndex(const CeilIndex &index);
    void markCurrentCell(RUXCustomBackgroundWidget *container) const;

    // MultiSquareLayout.cpp
    void updateLayout(LayoutMode mode = Always);
    void doFullGeometry(QWidget *widget, bool force);
    CeilIndex indexOf(QPoint globalPos) const;

    // MultiSquareDragDrop.cpp
    void startDragFrame(RUXCustomBackgroundWidget *container, QPoint globalPos);
    void finishDrag();
    void returnToDragSource();
    void finishDrop(const Drop &drop);
    void exchangeCells(const Drop &drop);

    // MultiSquareExhibition.cpp
    void enterExhibitionMode(const QString &iniPath, const QString &resourceDir);
    void exitExhibitionMode();
    void layOutExhibition();
    void showExhibitionLabels(const ExhibitionFile &file);
    void setExhibitionLabelValue(int index, const QString &value);
    void createExhibitionMenu();
    void releaseExhibitionMenu();
    const SkinImage &exhibitionImage(const QString &cacheKey, const QString &fileName);
    void paintExhibition();

    RUXCustomMultiSquare *const q;

    int rowCount = -1;
    int columnCount = -1;
    QString cellText;
    QList<CeilIndex> cells;
    QMap<CeilIndex, Container> containers;
    RetiredContainers retiredContainers;

    bool showBackgroundRect = true;
    CeilIndex currentIndex;
    Container currentContainer;

    bool layoutEnabled = true;
    QSize laidOutSize;
    Container fullSizeContainer;

    CeilIndex dragSource; ///< invalid outside this grid's own drag
    Container dragSourceContainer;

    bool exhibitionMode = false;
    QString exhibitionPath;
    QString exhibitionImageDir;
    std::map<QString, SkinImage> exhibitionImages;
    QVector<ExhibitionLabel> exhibitionLabels;
    QPointer<RUXCustomMenu> exitMenu;
    bool exitMenuRunning = false;
};
