#pragma once

#include <QCheckBox>

void setCheckStateSilently(QCheckBox *box, Qt::CheckState state);

/// QCheckBox::setCheckState() for a box that a receiver of its signals may delete. Qt's own
/// setters go on using the box after emitting.
void setCheckStateSafely(QCheckBox *box, Qt::CheckState state);
/// The same way, checks an unchecked box and unchecks any other.
void toggleSafely(QCheckBox *box);
