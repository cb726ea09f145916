#include "views/CheckStates.h"

#include <QPointer>

void setCheckStateSilently(QCheckBox *box, Qt::CheckState state)
{
    const QSignalBlocker silence(box);
    box->setCheckState(state);
}

void setCheckStateSafely(QCheckBox *box, Qt::CheckState state)
{
    if (box->checkState() == state)
        return;
    const QPointer<QCheckBox> alive(box);
    const bool wasChecked = box->isChecked();
    setCheckStateSilently(box, state);
    if (box->isChecked() != wasChecked)
        emit box->toggled(!wasChecked);
    if (alive)
        emit box->stateChanged(state);
}

void toggleSafely(QCheckBox *box)
{
    setCheckStateSafely(box, box->isChecked() ? Qt::Unchecked : Qt::Checked);
}
