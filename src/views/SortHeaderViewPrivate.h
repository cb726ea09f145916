#pragma once

#include <QMap>
#include <QPoint>

class QHeaderView;

constexpr int kNoSection = -1;

/// The logical index of the section at `position`, or kNoSection if there is none or its border is
/// so near that the user is out to resize it.
int sectionWellUnder(const QHeaderView &header, QPoint position);

class RUXCustomSortHeaderViewPrivate
{
public:
    virtual ~RUXCustomSortHeaderViewPrivate() = default;

    int hoverColumn = kNoSection;
    int shownSortColumn = kNoSection;
    QMap<int, bool> sortEnabled;
    QMap<int, bool> sortAscending;
};
