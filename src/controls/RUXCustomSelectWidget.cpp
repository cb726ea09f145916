/*
 * A line edit of fixed height whose search button is switched on from the start; its click runs
 * OnBtnSelect(), which emits SigSelectBtn() and leaves the choosing to the receiver.
 */
#include <Zintra/RUXCustomSelectWidget.h>

#include "controls/SelectBox.h"

RUXCustomSelectWidget::RUXCustomSelectWidget(QWidget *parent)
    : RUXCustomLineEdit(parent, GrayWhite)
{
    cSetEnableSearchButton(true);
    setFixedHeight(kSelectBoxHeight);
    connect(this, &RUXCustomLineEdit::cSigSearchClicked, this, &RUXCustomSelectWidget::OnBtnSelect);
}

RUXCustomSelectWidget::~RUXCustomSelectWidget() = default;

void RUXCustomSelectWidget::cSetSelectBtnImg(const QString &path, RUXCustom::ItemStatus status)
{
    cSetSearchBackImg(path, status);
}

void RUXCustomSelectWidget::OnBtnSelect()
{
    emit SigSelectBtn();
}
