// The grab-file naming rule, the format a grab is kept in, and the grab counter's wrap.
#pragma once

#include <QString>
#include <QStringList>

// The folder text grab names start from: the root folder contributes no separator of its own.
QString grabFolderText(const QString& storageFolder);

// Where grabs go and what a clearing deletes: the folder text and the file-name prefix.
struct GrabStore {
    QString folderText; // the storage folder as grabFolderText gives it
    QString prefix;
};

// "<folder>/<prefix><nnn><extension>", the number zero-padded to at least three digits.
QString composeGrabName(const QString& folderText, const QString& prefix, int number,
                        const QString& extension);

// What a grab is kept as.
enum class GrabFormat { Bmp, Jpeg, Png };

// JPEG wins when both options are on; neither keeps the BMP.
GrabFormat grabFormat(bool jpegOption, bool pngOption);

// ".bmp", ".jpg" or ".png".
QString grabExtension(GrabFormat format);

// Every extension a grab can carry, for listing and clearing the store.
QStringList grabExtensions();

// The counter a grab is numbered with: 0 once the counter has reached the maximum.
int wrapGrabCounter(int counter, int maximum);

// A numeric option as a whole number: truncated toward zero, NaN as 0, saturated at the int range.
int truncatedOption(double value);
