#pragma once

#include <Zintra/RUXCustomObject.h>

#include <QComboBox>
#include <QMap>

class QListWidgetItem;
class RUXCustomComboBoxPrivate;
class RUXCustomMainWindow;

/// A combo box that can also hold button rows and check-box rows, or open any widget as its pop-up.
///
/// The closed face is styled as "RUXCustomComboBox" by the background, border and font attributes;
/// those with the qualifier "down-arrow" paint the arrow, at the size of its BackgroundImage, in
/// the bottom right corner. With a Qt style sheet of its own the face is that of a QComboBox. The
/// text of button rows has the colour keys RUXCustom_ComboBox_Font, …_Hover and …_Pressed.
///
/// The list keeps the sheet CustomListView that it got at construction; after a skin change, set
/// the new one on view(). That list also owns the items, so a model of the host's needs a view of
/// the host's: call setView() and then setModel(). Button and check-box rows are then not to be
/// had. The mouse wheel does nothing.
class ZINTRA_EXPORT RUXCustomComboBox : public QComboBox, public RUXCustomObject
{
    Q_OBJECT
    Q_PROPERTY(QString StyleSelector READ cStyleSelector WRITE cSetStyleSelector)

public:
    /// Each stands for the selector string of its name.
    enum StyleSelector : int { Default, DarkBlack, GrayWhite };

    /// With `multiCheck` the face shows the texts of the checked rows, joined by ";".
    explicit RUXCustomComboBox(QWidget *parent = nullptr, StyleSelector selector = GrayWhite,
                               bool multiCheck = false);
    ~RUXCustomComboBox() override;

    /// With `multiCheck` this builds the check-box rows anew, which removes all other rows.
    void cSetComboBoxStyleSelector(StyleSelector selector);

    /// Appends a row with a button, which keeps the width that the combo box has now.
    void cAddButtonItem(const QString &text);

    /// \name Multi-selection
    /// Each row stands for the bits of its key, and is checked when the value has all of them.
    ///@{
    /// Replaces all rows by one check box for each entry. The value stays.
    void cSetMultiCheckItems(const QMap<int, QString> &items);
    void cSetMultiCheckValue(int value);
    int cGetMultiCheckValue() const;
    ///@}

    /// A text for the face in place of the current one; the empty text takes it back.
    void cSetCustomDisplayText(const QString &text);

    /// Opens `widget`, at its own size, in place of the list; null brings the list back. The widget
    /// becomes a child of cGetCustomPopupWindows().
    void cSetCustomPopupWidget(QWidget *widget);
    /// Null until there has been a custom pop-up widget.
    RUXCustomMainWindow *cGetCustomPopupWindows() const;

    /// Fills the option from which the face is painted, with the text that it shows.
    void initComboBoxOption(QStyleOptionComboBox *option) const;

    /// With a custom pop-up widget this returns only when the pop-up has closed.
    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;

Q_SIGNALS:
    /// Any of the button rows was clicked. The list stays open.
    void sigButtonClicked();
    /// The user toggled a check-box row.
    void sigMultiValueChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    ZINTRA_NO_EXPORT void onButtonClicked();
    ZINTRA_NO_EXPORT void onListItemClicked(QListWidgetItem *item);
    ZINTRA_NO_EXPORT void onMultiCheckChanged(int state);
    ZINTRA_NO_EXPORT void showCustomPopup();
    ZINTRA_NO_EXPORT QWidget *viewParent() const;

    const std::unique_ptr<RUXCustomComboBoxPrivate> d;
};
