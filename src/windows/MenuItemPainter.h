#pragma once

#include <QStringList>

class QPainter;
class QStyleOptionMenuItem;
class RUXCustomMenu;

/// Tells the attributes of a menu's items from those of its frame.
inline const QStringList kMenuItemQualifier = {QStringLiteral("item")};

/// Paints one item from the menu's attributes.
void paintMenuItem(const RUXCustomMenu &menu, const QStyleOptionMenuItem &item, QPainter *painter);
