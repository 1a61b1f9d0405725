// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Reads an uncompressed 24-bit Windows bitmap, the one format the program's pictures come in,
// straight into an image. Anything else is handed to Qt's image readers. Qt's readers first
// look for a plugin that knows the file, which costs more at start-up than the decoding.
QImage readBitmap(const QString &path);
