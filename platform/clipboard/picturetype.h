// Which of the types a clipboard owner offers to fetch a picture as.
#pragma once

#include <QByteArray>
#include <QList>

// image/png when offered (lossless, small, and what screenshot tools put there), else the
// first of the owner's types, in the owner's order, that `readable` holds; empty when none.
QByteArray choosePictureType(const QList<QByteArray>& offered, const QList<QByteArray>& readable);

// The picture types the image library reads.
QList<QByteArray> readablePictureTypes();
