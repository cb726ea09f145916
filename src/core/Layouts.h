#pragma once

#include <QBoxLayout>

/// Box layouts without margins or spacing, installed on `owner` if there is one.
QHBoxLayout *tightRow(QWidget *owner = nullptr);
QVBoxLayout *tightColumn(QWidget *owner = nullptr);

/// Deletes the layout's items, nested layouts included. The widgets stay where they are.
void clearLayout(QLayout *layout);
