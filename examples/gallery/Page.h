#pragma once

#include <Zintra/RUXCustomLabel.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomWidget.h>

#include <QDebug>
#include <QMetaMethod>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

/// A button of the sample skin's height, with room around its text.
RUXCustomPushButton *
makeButton(const QString &text,
           RUXCustomPushButton::StyleSelector selector = RUXCustomPushButton::GrayWhite);
/// A label in the colours of that selector.
RUXCustomLabel *makeLabel(const QString &text, const QString &selector = "Default");

/// A panel that shows one class under its name.
class Card : public RUXCustomWidget
{
public:
    enum Width { Half, Full };

    explicit Card(const QString &caption);

    /// Widgets side by side at their own sizes, or sharing the width if any of them expands.
    void addRow(std::initializer_list<QWidget *> widgets);
    /// A widget that takes the card's width and the height that is left.
    void addFilling(QWidget *widget);

private:
    QVBoxLayout *m_column;
};

/// One page of the gallery: cards in two columns.
class Page : public RUXCustomWidget
{
    Q_OBJECT

public:
    /// Something that a page opens above itself, and of which a screenshot is wanted.
    struct Scene
    {
        QString name;
        std::function<void()> open;
    };

    explicit Page(const QString &title);

    Card *addCard(const QString &caption, Card::Width width = Card::Half);

    /// `open` may block; the windows that it opens are closed after the screenshot.
    void addScene(const QString &name, std::function<void()> open);
    const QVector<Scene> &scenes() const { return m_scenes; }

    /// Shows each emission of the signal, with its arguments, in the status line.
    template <typename Sender, typename Class, typename... Arguments>
    void watch(Sender *sender, void (Class::*signal)(Arguments...))
    {
        const QByteArray name = QByteArray(sender->metaObject()->className())
                                + "::" + QMetaMethod::fromSignal(signal).name();
        connect(sender, signal, this, [this, name](Arguments... arguments) {
            QString text;
            (void)(QDebug(&text) << ... << arguments);
            emit reported(name + '(' + text.trimmed() + ')');
        });
    }

signals:
    /// A text for the status line.
    void reported(const QString &text);
    /// The skin was switched: time to help the widgets that do not follow by themselves.
    void skinChanged();

private:
    QVBoxLayout *m_column;
    QHBoxLayout *m_halfFilledRow = nullptr;
    QVector<Scene> m_scenes;
};
