#pragma once

#include <Zintra/RUXCustomWidget.h>

#include <QMap>

class RUXCustomTabComboPrivate;

/// A text between two buttons that step through a set of values, round and round.
///
/// Styled as "RUXCustomTabCombo". Nested in that class, "RUXCustomPushButton" styles the buttons
/// under the selectors "LeftButton" and "RightButton", and "RUXCustomLabel" the text. The buttons
/// have no text: the skin gives them an image.
class ZINTRA_EXPORT RUXCustomTabCombo : public RUXCustomWidget
{
    Q_OBJECT

public:
    explicit RUXCustomTabCombo(QWidget *parent = nullptr);
    ~RUXCustomTabCombo() override;

    /// The values and their texts. The smallest value becomes current, or -1 if there is none, and
    /// the buttons are enabled if there are two or more. Emits nothing.
    void cSetTabComboInfo(const QMap<qint64, QString> &map);

    /// Emits nothing. A value that is not in the map is kept, and shows no text.
    void cSetCurrentValue(qint64 value);
    qint64 cCurrentValue() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    /// One of the buttons was clicked.
    void sigValueChanged(qlonglong nValue);

private:
    const std::unique_ptr<RUXCustomTabComboPrivate> d;
};
