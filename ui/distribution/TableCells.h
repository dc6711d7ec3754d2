// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three tables share about their cells: numbers read right-aligned,
// texts left-aligned, and an engine text becomes a cell unchanged.

#include <QString>
#include <QVariant>

#include <string_view>

namespace levora::distribution_ui {

inline QVariant numberAlignment() { return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter); }
inline QVariant textAlignment() { return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter); }

inline QString engineText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace levora::distribution_ui
