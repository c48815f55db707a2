#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// @brief The languages the texts ship in, and the catalogue of the one they
/// are shown in.
///
/// The texts are written in English; each other language is a catalogue
/// vorsai_<code>.qm, embedded under :/i18n. English has one too, for its
/// plural forms ("%n track(s)" → "1 track", "2 tracks").
/// @brief Says that the texts' language changed, whichever Languages made
/// the change: what holds texts the views read (the screens' states) listens
/// here, since a retranslated view reads again only the texts it translates
/// itself, not those a C++ property gives it.
class LanguageChanges : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static LanguageChanges &instance();

    /// Has the views read the texts of `object` again: emits the change
    /// signal of each of its text properties (those that take no argument).
    static void announceTexts(QObject *object);

Q_SIGNALS:
    void changed();

private:
    using QObject::QObject;
};

class Languages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has one set of languages.")
    /// What a choice of language offers, in order: the system's first
    /// ({ code: "", name: "System language" }), then each shipped language
    /// by its own name ({ code: "de", name: "Deutsch" }).
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    /// The code of the catalogue in use ("de", "en").
    Q_PROPERTY(QString current READ current NOTIFY changed)

public:
    struct Language
    {
        QString code;
        /// In the language itself, as its speakers look for it in a list.
        QString name;
    };

    /// The folder the application's catalogues are embedded in.
    static inline const QString embedded = QStringLiteral(":/i18n");
    /// The language the texts are written in, and the one shown when no
    /// catalogue fits.
    static inline const QString sourceLanguage = QStringLiteral("en");

    /// Catalogues are read from `folder` (tests give their own).
    explicit Languages(const QString &folder = embedded, QObject *parent = nullptr);
    ~Languages() override;

    /// Every shipped language, English last.
    [[nodiscard]] static const QList<Language> &shipped();
    /// The code of the shipped language that fits `locale` best: its own
    /// ("pt_BR"), else one of the same language ("pt_PT" → "pt_BR"), for
    /// each of its languages in turn (LANGUAGE's list for the system's);
    /// else English.
    [[nodiscard]] static QString codeFor(const QLocale &locale);

    /// Shows the texts in the language of `code` ("de"), or in the system's
    /// (QLocale::system(), which follows LANGUAGE and LC_MESSAGES) when it is
    /// empty, from then on: its catalogue takes the place of the one before.
    /// Returns the code of the catalogue now in use.
    QString use(const QString &code);

    [[nodiscard]] QString current() const { return m_current; }
    [[nodiscard]] QVariantList choices() const;

Q_SIGNALS:
    /// Another catalogue is in use: the texts read before are stale.
    void changed();

private:
    QString m_folder;
    QTranslator m_translator;
    QString m_current;
};
