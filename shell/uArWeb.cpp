/*
 * Builds the site's page addresses from the maker constants and opens them with the desktop's URL
 * handler.
 */
#include "shell/uArWeb.h"

#include <QDesktopServices>

namespace zelvar {

namespace {

QUrl SitePage(const QString& page, const QString& query) {
  // The page name is joined straight to the site address, which ends in a slash, so no separator
  // is added.
  QUrl url(QString::fromLatin1(maker::SiteAddress) + page);
  // An empty query leaves the URL without a question mark.
  if (!query.isEmpty()) url.setQuery(query);
  return url;
}

}  // namespace

QUrl UpdateCheckUrl(const QString& site) {
  // A blank or whitespace-only site gives an empty URL, the "no site" answer.
  if (site.trimmed().isEmpty()) return {};
  QUrl url(site.trimmed());
  // Appended to the path with no separator: a path "/" gives "/check_update.php".
  url.setPath(url.path() + QString::fromLatin1(maker::UpdatePage));
  return url;
}

QUrl DownloadPageUrl() { return SitePage(QStringLiteral("download.php"), "download=ok"); }

QUrl LatestVersionPageUrl() {
  return SitePage(QStringLiteral("download.php"),
                  QStringLiteral("ty=do&co=") + QString::fromLatin1(maker::ProductCode));
}

QUrl HelpPageUrl() {
  return SitePage(QStringLiteral("help.php"),
                  QStringLiteral("pr=") + QString::fromLatin1(maker::ProductName) + "&help=4");
}

QUrl HomePageUrl() { return SitePage(QStringLiteral("index.php"), "help=0"); }

QUrl AdvertPageUrl() { return QUrl(QString::fromLatin1(maker::AdvertPage)); }

void OpenDownloadPage() { QDesktopServices::openUrl(DownloadPageUrl()); }
void OpenLatestVersionPage() { QDesktopServices::openUrl(LatestVersionPageUrl()); }
void OpenHelpPage() { QDesktopServices::openUrl(HelpPageUrl()); }
void OpenHomePage() { QDesktopServices::openUrl(HomePageUrl()); }
void OpenAdvertPage() { QDesktopServices::openUrl(AdvertPageUrl()); }

}  // namespace zelvar
