#pragma once

#include "store/DrawStore.h"

#include <QFile>
#include <QString>

// The log another file of the same key leaves when its writer is killed:
// `other` is made with a few draws, and its -wal is taken while the
// connection that wrote them is still open.
inline QByteArray foreignLog(const QString& other)
{
    DrawStore::createEmpty(other);
    DrawStore store(other);
    store.appendDraws(
        {{QStringLiteral("2020001"), QStringLiteral("111")}, {QStringLiteral("2020002"), QStringLiteral("222")}});
    QFile log(other + QStringLiteral("-wal"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}
