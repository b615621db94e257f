#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTest>

inline QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

// Selects a row as the user does, with a mouse click on it.
inline void clickRow(QListWidget& list, int row) {
    const QRect rect = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}
