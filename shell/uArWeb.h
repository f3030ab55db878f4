// The maker's web site and contact texts, and the commands that open its pages in the browser.
// Every address of ours is configured here and nowhere else.
#pragma once

#include <QString>
#include <QUrl>

namespace zelvar {

namespace maker {

inline constexpr char SiteAddress[] = "https://www.zelvar.example/";
inline constexpr char SiteDisplayAddress[] = "www.zelvar.example";
inline constexpr char UpdatePage[] = "check_update.php";
// Query values that name this program on the site: "pr" of the help page, "co" of the
// latest-version page.
inline constexpr char ProductName[] = "ZelvarCardGames";
inline constexpr char ProductCode[] = "ZCG";
inline constexpr char AdvertPage[] = "https://www.zelvar.example/products.html";

inline constexpr char Name[] = "ZKV";
inline constexpr char PublicationLine[] = "Published 2012 - 2025";
inline constexpr char SupportAddress[] = "support@zelvar.example";

}  // namespace maker

// The update page on the given site; empty when there is no site to ask.
QUrl UpdateCheckUrl(const QString& site);
QUrl DownloadPageUrl();
QUrl LatestVersionPageUrl();
QUrl HelpPageUrl();
QUrl HomePageUrl();
QUrl AdvertPageUrl();

// Each opens its page in the default browser and reports nothing.
void OpenDownloadPage();
void OpenLatestVersionPage();
void OpenHelpPage();
void OpenHomePage();
void OpenAdvertPage();

}  // namespace zelvar
