#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

/// @brief Pictures drawn lately, kept decoded within a budget of bytes, so a
/// picture shown again (a card scrolled back into view, the same avatar on
/// another page) needs neither the disk cache nor a decoder. The least
/// recently shown go first when the budget is full.
///
/// Used on the interface thread only.
class PictureMemory
{
public:
    /// What the pictures of the running application may hold: a few dozen
    /// screens of cards at their drawn size.
    static constexpr qsizetype defaultBudgetBytes = 48LL * 1024 * 1024;

    explicit PictureMemory(qsizetype budgetBytes = defaultBudgetBytes);

    /// The memory of the application's pictures.
    [[nodiscard]] static PictureMemory &shared();

    /// Names a picture as drawn: its address, its size in device pixels and
    /// the radius of its corners in device pixels.
    [[nodiscard]] static QString keyOf(const QUrl &source, QSize pixelSize, qreal pixelRadius);

    /// The picture kept under `key`, now the most recently used; null when none is.
    [[nodiscard]] QImage find(const QString &key);
    /// Keeps `picture` under `key`, letting the least recently used go until it
    /// fits. A picture larger than the whole budget is not kept.
    void insert(const QString &key, const QImage &picture);

    [[nodiscard]] qsizetype usedBytes() const { return m_pictures.totalCost(); }
    [[nodiscard]] qsizetype budgetBytes() const { return m_pictures.maxCost(); }
    /// A smaller budget lets the least recently used go at once.
    void setBudgetBytes(qsizetype bytes) { m_pictures.setMaxCost(bytes); }
    void clear() { m_pictures.clear(); }

private:
    QCache<QString, QImage> m_pictures;
};
