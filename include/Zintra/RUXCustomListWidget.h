#pragma once

#include <Zintra/RUXCustomQssHelper.h>

#include <QListWidget>

/// A list that takes the skin's sheet RUXCustom::CustomListView, follows skin and language changes
/// and takes part in the hot keys. The sheet's rules can select on the properties StyleSelector and
/// LanguageString.
class ZINTRA_EXPORT RUXCustomListWidget : public QListWidget, public RUXCustomQssHelper
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)
    Q_PROPERTY(QString LanguageString READ cLanguageString)

public:
    explicit RUXCustomListWidget(QWidget *parent = nullptr);
    ~RUXCustomListWidget() override;

protected:
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
