#include "translations.h"

#include "pictures.h"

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

} // namespace

void InstallTranslations(QCoreApplication *app)
{
    const QString folder = ResourceFolder() + u"/translations"_s;
    // English first: a translator installed later is asked first.
    Install(app, QLocale(QLocale::English), u"quorvane"_s, folder);
    const QString language = Install(app, QLocale::system(), u"quorvane"_s, folder);
    Install(app, QLocale::system(), u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Numbers as the language writes them, where the environment sets no
    // locale of its own for them (LANGUAGE=de with LANG=C).
    if (!language.isEmpty() && QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(language));
}
