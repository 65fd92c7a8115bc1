#pragma once

#include <QApplication>
#include <QCursor>
#include <QList>

namespace ui {

// The hourglass while a handler works; restored however the handler ends.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The normal pointer while the clerk answers a window opened under one or more hourglasses
// (a command's and its report's); the same pointers come back after.
class NormalCursor
{
public:
    NormalCursor()
    {
        while (const QCursor *c = QApplication::overrideCursor()) {
            m_taken.prepend(*c);
            QApplication::restoreOverrideCursor();
        }
    }
    ~NormalCursor()
    {
        for (const QCursor &c : m_taken)
            QApplication::setOverrideCursor(c);
    }
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    QList<QCursor> m_taken;
};

} // namespace ui
