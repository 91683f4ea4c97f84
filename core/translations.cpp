#include "translations.h"

#include "resourcefolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// A translator, kept by the application, when its file is found; its
// language ("de"), or empty.
QString Install(QCoreApplication *app, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(app);
    if (translator->load(locale, name, u"_"_s, folder)) {
        QCoreApplication::installTranslator(translator);
        return translator->language();
    }
    delete translator;
    return {};
}

// Whether the environment names a locale for numbers, as the C library
// reads it: LC_ALL, else LC_NUMERIC, else LANG. With none, or C or POSIX
// (LANGUAGE=de with LANG=C.UTF-8), numbers follow the language instead.
bool NumbersHaveALocale()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return !value.startsWith(u"C"_s) && !value.startsWith(u"POSIX"_s);
    }
    return false;
}

QString &ChosenLanguage()
{
    static QString language;
    return language;
}

QString TranslationFolder() { return ResourceFolder() + u"/translations"_s; }

} // namespace

QString TranslationNow(const char *context, const char *source)
{
    QTranslator translator;
    if (translator.load(QLocale::system(), u"quorvane"_s, u"_"_s, TranslationFolder()))
        if (QString translated = translator.translate(context, source); !translated.isEmpty())
            return translated;
    return QString::fromUtf8(source);
}

QString InstallTranslations(QCoreApplication *app)
{
    const QString folder = TranslationFolder();
    // English first: a translator installed later is asked first.
    Install(app, QLocale(QLocale::English), u"quorvane"_s, folder);
    QString language = Install(app, QLocale::system(), u"quorvane"_s, folder);
    Install(app, QLocale::system(), u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!language.isEmpty() && !NumbersHaveALocale())
        QLocale::setDefault(QLocale(language));
    ChosenLanguage() = language;
    return language;
}

QString TranslationLanguage() { return ChosenLanguage(); }
