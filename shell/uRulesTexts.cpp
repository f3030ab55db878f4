// The rules pages. Every number here is the game's own: the Trex penalties and rewards of
// trex/uAcgTricks.cpp, the Tarneeb bids, targets and scoring of tarneeb/uAcgTarneeb.cpp; the
// table of bid points is built from core's BidPoints, so it cannot drift from the scoring.
#include "shell/uRulesTexts.h"

#include "core/uAcgManager.h"
#include "shell/uLag.h"

namespace zelvar {

namespace {

// The points a Tarneeb 41 bid wins or loses while the bidder's score is below 30.
QString BidPointsTable(const QString& bidHeading, const QString& pointsHeading, bool arabic) {
  // Both rows are built as open <tr> strings whose closing </tr> comes from the outer template, so
  // the header cell and every data cell land inside them; with bidHeading "Bid" this row starts
  // "<tr><th>Bid</th>".
  QString bids = QStringLiteral("<tr><th>%1</th>").arg(bidHeading);
  // The points row starts the same way so its header cell sits in the same column as the bids'
  // header; with "Points" it begins "<tr><th>Points</th>".
  QString points = QStringLiteral("<tr><th>%1</th>").arg(pointsHeading);
  // Bids run from 2 to 13 inclusive, twelve columns, the Tarneeb 41 bid range the pages state.
  // Each pass appends one cell to each row, so a bid and its points always share a column.
  for (int bid = 2; bid <= 13; ++bid) {
    // The cell holds the bid number itself, so the top row reads 2, 3 and on to 13 from left to
    // right, or from right to left when the table carries dir="rtl".
    bids += QStringLiteral("<td align=\"center\">%1</td>").arg(bid);
    // BidPoints gets the same false and 0 for every bid, so only the bid changes from cell to
    // cell; the value comes from core rather than being written into either page.
    points += QStringLiteral("<td align=\"center\">%1</td>").arg(BidPoints(bid, false, 0));
  }
  // Right to left, the table starts at the right margin as the paragraphs do.
  return QStringLiteral(
             "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"%1>%2</tr>%3</tr>"
             "</table>")
      .arg(arabic ? QStringLiteral(" dir=\"rtl\" align=\"right\"") : QString(), bids, points);
}

// clang-format off
const char* const EnglishPage = R"html(
<h1>Rules of the games</h1>
<p><a href="#trex">Trex</a> &middot; <a href="#trex-company">Trex Company</a> &middot;
<a href="#tarneeb">Tarneeb</a> &middot; <a href="#tarneeb41">Tarneeb 41</a> &middot;
<a href="#tarneeb41-company">Tarneeb 41 Company</a> &middot;
<a href="#tarneeb63">Tarneeb 63 Company</a> &middot; <a href="#table">At the table</a></p>
<p>Both games are played by four players with one deck of 52 cards, thirteen cards each. In every
suit the Ace is highest, then the King, Queen, Jack and 10 down to the 2. You sit South. The turn
goes round the table in the order East, South, West, North, and where there are partnerships the
partners sit opposite each other: East with West, South with North.</p>

<h1><a name="trex"></a>Trex</h1>
<h2>The match</h2>
<p>A match has 20 deals. Each player in turn is the <b>owner</b> of five deals in a row, his
kingdom, and has five contracts to play in it: <b>Heart King</b>, <b>Queens</b>,
<b>Diamonds</b>, <b>Collection</b> and <b>Trex</b>. At the start of each of his deals the owner
looks at his cards and chooses one of the contracts he has not played yet, so that in his five
deals he plays each contract once.</p>
<p>The first owner is the player who is dealt the seven of hearts in the first deal. After his
five deals the next player in turn becomes the owner, and the match ends when every player has
owned five deals. After a deal of Trex the deck is shuffled; after the other contracts the cards
are gathered up and dealt again without a new shuffle.</p>

<h2>Playing the tricks</h2>
<p>Heart King, Queens, Diamonds and Collection are played in tricks. The owner leads the first
trick. Each player in turn plays one card and must follow the suit that was led if he can;
otherwise he may play any card. There are no trumps: the highest card of the suit led wins the
trick, and its winner leads the next one. Nothing else is restricted: hearts may be led at any
time, and a player who cannot follow suit does not have to give away the king of hearts or a
queen. What a trick holds counts against the player who wins it, whoever played it.</p>
<h3>Heart King</h3>
<p>Whoever takes the king of hearts loses 75 points. The deal ends as soon as it is taken.</p>
<h3>Queens</h3>
<p>Each queen taken costs 25 points. The deal ends as soon as the fourth queen is taken.</p>
<h3>Diamonds</h3>
<p>Each diamond taken costs 10 points. The deal ends as soon as the last diamond is taken.</p>
<h3>Collection</h3>
<p>Each trick taken costs 15 points. All thirteen tricks are played.</p>

<h2>Trex</h2>
<p>No tricks are played: the players lay their cards out on the table in four rows, one for each
suit, which grow from the Jacks. A Jack can always be laid. Any other card can be laid when the
card of its suit one rank above or below it is already on the table: up from the Jack come the
Queen, King and Ace, down from it the 10, 9 and so on to the 2.</p>
<p>On his turn a player lays one card that fits, or passes when none of his cards fits; he may
not pass while he holds one that does. The owner moves first, and without a Jack he can only
pass. A player who has laid all his cards is passed over. The order in which the players empty
their hands is what scores: the first gains 200 points, the second 150, the third 100 and the
last 50.</p>

<h2>Scores and the winner</h2>
<p>The penalties of an owner's four trick contracts always add up to 500 points (75 + 100 + 130
+ 195), the same as the rewards of his Trex, so the four scores of a match add up to zero. After
the 20th deal the player with the highest score wins; if the highest score is shared, the match
is a draw.</p>
<p>Beside each player, small cards count what he has taken in the deal: the king of hearts,
queens, diamonds or tricks. In Trex they count his twos, the cards that end the rows; after the
first round they also show the twos' suits, unless one player holds all four.</p>

<h2><a name="trex-company"></a>Trex Company</h2>
<p>The same match in partnerships: East and West against South and North. Every player still
owns five deals, chooses his own contracts and keeps his own score. At the end the partners'
scores are added, and the partnership with the higher total wins; equal totals are a draw. The
winning partnership is named after East or South. In Trex the twos are shown without their suits
when one partnership holds all four.</p>

<h1><a name="tarneeb"></a>Tarneeb</h1>
<p>A game of bids and trumps in three variants, chosen under Game Type: in Tarneeb 41 and
Tarneeb 41 Company every player bids and scores for himself; in Tarneeb 63 Company one player
bids for his partnership.</p>
<h2>Dealing and playing</h2>
<p>Each new deal is dealt by the next player in turn (in Tarneeb 63 Company, after a deal that
was played out, by the player after the declarer). The player before the dealer cuts
the deck (when that is you, click a card of the fan to cut there), and the dealer deals thirteen
cards to each player, beginning with the player after him. After a deal that was played out the
cards are gathered up without a new shuffle; a deal that was thrown in is shuffled again.</p>
<p>The leader may lead any card. The others must follow the suit led if they can; a player who
cannot may play any card, a trump too. The highest trump in the trick wins it; when no trump was
played, the highest card of the suit led wins. The winner leads the next trick, and a deal has
thirteen tricks.</p>

<h2><a name="tarneeb41"></a>Tarneeb 41</h2>
<p><b>The trump.</b> The card turned up at the cut names the trump: the other suit of the same
colour. Clubs make Spades trumps, Spades make Clubs, Diamonds make Hearts and Hearts make
Diamonds.</p>
<p><b>Bidding.</b> Beginning with the player after the dealer and ending with the dealer, each
player bids once the number of tricks he will take, from 2 to 13; there is no pass. A player with
30 points or more must bid at least 3, and with 40 or more at least 4. When the four bids add up
to less than 11, the deal is thrown in and dealt again. Tools &rsaquo; Rules chooses the mode:
<b>Classic</b> asks only for that total; <b>Professional</b> also throws the deal in unless one
bid is 5 or more. The dealer leads the first trick.</p>
<p><b>Scoring.</b> Every player scores alone. A player who takes at least as many tricks as he
bid gains the points of his bid; a player who takes fewer loses them. While a player's score
before the deal is below 30, a bid is worth:</p>
%BIDPOINTS%
<p>From 30 points on, a bid is worth its number of tricks.</p>
<p><b>Winning.</b> A player who reaches 41 points or more wins the match. When several reach it
in the same deal, the highest score wins; when the highest is shared, play goes on.</p>

<h2><a name="tarneeb41-company"></a>Tarneeb 41 Company</h2>
<p>Played like <a href="#tarneeb41">Tarneeb 41</a>, with the same trump, bidding and scoring,
every player for himself; but East and West are partners, and so are South and North. A player
who reaches 41 points wins only if his partner's score is zero or more. When players of both
partnerships win in the same deal, the higher score wins; a tie between them lets play go
on.</p>

<h2><a name="tarneeb63"></a>Tarneeb 63 Company</h2>
<p>East and West play against South and North, and one player bids for his partnership. Dealing
and play are as in <a href="#tarneeb">Tarneeb</a>; nothing is turned up for the trump.</p>
<p><b>Bidding.</b> Beginning with the player after the dealer, each player passes or bids from 7
to 13 tricks, more than any bid before his. When nobody bids, the deal is thrown in and dealt
again. Then, in the order East, South, West, North, each player whose bid has been overtaken
may bid once more, above the highest bid, or pass. The highest bidder is the declarer: he names
the trump and leads the first trick.</p>
<p><b>Scoring.</b> The declarer and his partner together must take at least the tricks he bid.
When they do, the declarer gains his bid (a bid of 13 gains 26) and the opponents gain nothing.
When they do not, the declarer loses his bid and each opponent gains the tricks he took. The
partner's own score never changes: a partnership's score is its two players' scores added.</p>
<p><b>Winning.</b> A partnership wins when its two scores add up to 61 or more.</p>

<h1><a name="table"></a>At the table</h1>
<ul>
<li>Choose the game under Game Type and start it with File &rsaquo; New or NEW GAMES on the start
page.</li>
<li>Click a card to play it, or move over your cards with the arrow keys and play with Enter or
Space. When you must cut, choose a card of the fan the same way. In Trex, click PASS or press P
when no card of yours fits.</li>
<li>A card of another suit while you could follow suit is refused with a warning, and the game
waits for your card.</li>
<li>Tools &rsaquo; Level Select sets how well the computer players play; Options sets the speed
and their names. At Expert they weigh every card, kingdom and bid by playing the deal out many
times over hands dealt from what they have seen; they never look at your cards.</li>
<li>Tools &rsaquo; Hint, or H, shows what the Expert would play in your place: it outlines the
card, or picks the kingdom, bid or trump in the chooser. Enter then plays it.</li>
</ul>
)html";

// The two pages share every anchor name and the %BIDPOINTS% marker. RulesTexts substitutes the
// marker in whichever page it picks, and RulesAnchor returns names that must exist in both, so
// renaming an anchor or dropping the marker in one page leaves that language with a dead link or a
// raw marker.
const char* const ArabicPage = R"html(
<h1>قوانين الألعاب</h1>
<p><a href="#trex">تركس</a> &middot; <a href="#trex-company">تركس شراكة</a> &middot;
<a href="#tarneeb">طرنيب</a> &middot; <a href="#tarneeb41">طرنيب 41</a> &middot;
<a href="#tarneeb41-company">طرنيب 41 شراكة</a> &middot;
<a href="#tarneeb63">طرنيب 63 شراكة</a> &middot; <a href="#table">على الطاولة</a></p>
<p>تُلعب اللعبتان بأربعة لاعبين وبورق من 52 ورقة، لكل لاعب ثلاث عشرة ورقة. في كل نوع يكون الآص
أعلى الأوراق، ثم الختيار (الملك) فالبنت فالشب (الولد) فالعشرة نزولاً حتى الاثنين. أنت تجلس في
الجنوب. يدور الدور على الطاولة بالترتيب: الشرق، الجنوب، الغرب، الشمال، وحيث توجد شراكة يجلس
الشريكان متقابلين: الشرق مع الغرب، والجنوب مع الشمال.</p>

<h1><a name="trex"></a>تركس</h1>
<h2>المباراة</h2>
<p>تتألف المباراة من 20 توزيعة. يصبح كل لاعب بدوره <b>صاحب المملكة</b> في خمس توزيعات متتالية،
وله فيها خمس ألعاب: <b>ختيار القلب</b> و<b>البنات</b> و<b>الديناري</b> و<b>اللطش</b>
و<b>التركس</b>. في بداية كل توزيعة من توزيعاته ينظر صاحب المملكة في ورقه ويختار لعبة لم يلعبها
بعد، فيلعب كل لعبة مرة واحدة في توزيعاته الخمس.</p>
<p>صاحب المملكة الأول هو من تصله سبعة الكوبة في التوزيعة الأولى. وبعد توزيعاته الخمس تنتقل
المملكة إلى اللاعب التالي في الدور، وتنتهي المباراة حين يملك كل لاعب خمس توزيعات. بعد توزيعة
التركس يُخلط الورق، وبعد الألعاب الأخرى يُجمع الورق ويوزع من جديد دون خلط.</p>

<h2>لعب الأكلات</h2>
<p>تُلعب ألعاب ختيار القلب والبنات والديناري واللطش بالأكلات. يبدأ صاحب المملكة الأكلة الأولى،
ويلعب كل لاعب بدوره ورقة واحدة، وعليه أن يلعب من النوع المطلوب إن كان معه منه، وإلا لعب أي
ورقة. لا طرنيب في التركس: تأخذ الأكلةَ أعلى ورقة من النوع المطلوب، ويبدأ آخذها الأكلة التالية.
ولا قيد غير ذلك: يجوز البدء بالكوبة في أي وقت، ومن لا يملك النوع المطلوب غير ملزم بالتخلص من
ختيار القلب أو من بنت. وما في الأكلة يُحسب على من أخذها أياً كان من لعبه.</p>
<h3>ختيار القلب</h3>
<p>من يأخذ ختيار الكوبة يخسر 75 نقطة. تنتهي التوزيعة حالما يؤخذ.</p>
<h3>البنات</h3>
<p>كل بنت تؤخذ تكلف 25 نقطة. تنتهي التوزيعة حالما تؤخذ البنت الرابعة.</p>
<h3>الديناري</h3>
<p>كل ورقة ديناري تؤخذ تكلف 10 نقاط. تنتهي التوزيعة حالما تؤخذ آخر ورقة ديناري.</p>
<h3>اللطش</h3>
<p>كل أكلة تؤخذ تكلف 15 نقطة. تُلعب الأكلات الثلاث عشرة كلها.</p>

<h2>التركس</h2>
<p>لا أكلات في التركس: يصف اللاعبون ورقهم على الطاولة في أربعة صفوف، صف لكل نوع، تنمو من
الشباب. يجوز وضع الشب دائماً. أما الورقة الأخرى فتوضع إذا كانت على الطاولة ورقة من نوعها أعلى
منها أو أدنى منها بدرجة واحدة: صعوداً من الشب البنت ثم الختيار ثم الآص، ونزولاً منه العشرة ثم
التسعة وهكذا حتى الاثنين.</p>
<p>يضع اللاعب في دوره ورقة واحدة تناسب الصفوف، أو يمرر إذا لم تناسب أي ورقة من ورقه، ولا يجوز
له التمرير وفي يده ورقة تناسب. يبدأ صاحب المملكة، وإن لم يكن معه شب فلا يملك إلا التمرير. ومن
وضع كل ورقه يُتخطى دوره. يُحسب الترتيب الذي يفرغ به اللاعبون أيديهم: الأول يربح 200 نقطة،
والثاني 150، والثالث 100، والأخير 50.</p>

<h2>النقاط والفائز</h2>
<p>مجموع خسائر ألعاب الأكلات الأربع لكل مملكة 500 نقطة دائماً (75 + 100 + 130 + 195)، وهو
مجموع مكاسب التركس فيها، فيكون مجموع نقاط اللاعبين الأربعة في المباراة صفراً. بعد التوزيعة
العشرين يفوز صاحب أعلى النقاط، وإذا تساوى اثنان في أعلاها كانت المباراة تعادلاً.</p>
<p>بجانب كل لاعب أوراق صغيرة تعد ما أخذه في التوزيعة: ختيار القلب أو البنات أو الديناري أو
الأكلات. وفي التركس تعد الاثنينات التي معه، وهي الأوراق التي تنتهي بها الصفوف، وبعد الدورة
الأولى تُظهر أنواعها أيضاً إلا إذا كانت الأربع كلها مع لاعب واحد.</p>

<h2><a name="trex-company"></a>تركس شراكة</h2>
<p>المباراة نفسها بالشراكة: الشرق والغرب ضد الجنوب والشمال. يبقى لكل لاعب خمس توزيعات يملكها
ويختار ألعابه ويحتفظ بنقاطه. وفي النهاية تُجمع نقاط الشريكين، ويفوز الفريق صاحب المجموع الأعلى،
والمجموعان المتساويان تعادل. ويُسمى الفريق الفائز باسم الشرق أو الجنوب. وفي التركس تظهر
الاثنينات دون أنواعها إذا كانت الأربع كلها مع فريق واحد.</p>

<h1><a name="tarneeb"></a>طرنيب</h1>
<p>لعبة ضمان وطرنيب لها ثلاثة أنواع تختار من قائمة نوع اللعبة: في طرنيب 41 وطرنيب 41 شراكة يضمن
كل لاعب ويحسب نقاطه لنفسه، وفي طرنيب 63 شراكة يضمن لاعب واحد عن فريقه.</p>
<h2>التوزيع واللعب</h2>
<p>يوزع كل توزيعة جديدة اللاعب التالي في الدور (وفي طرنيب 63 شراكة، بعد توزيعة لُعبت حتى
آخرها، اللاعب الذي بعد الضامن). يقطع الورقَ اللاعبُ الذي قبل الموزع (وإذا كنت
أنت فانقر ورقة من المروحة لتقطع عندها)، ثم يوزع الموزع ثلاث عشرة ورقة لكل لاعب بدءاً باللاعب
الذي بعده. بعد التوزيعة التي لُعبت حتى آخرها يُجمع الورق دون خلط جديد، أما التوزيعة الملغاة
فيُخلط ورقها من جديد.</p>
<p>يبدأ صاحب الدور بأي ورقة. وعلى الآخرين أن يلعبوا من النوع المطلوب إن كان معهم منه، ومن لا
يملكه يلعب أي ورقة، والطرنيب منها. تأخذ الأكلةَ أعلى ورقة طرنيب فيها، فإن لم يُلعب طرنيب أخذتها
أعلى ورقة من النوع المطلوب. ويبدأ آخذ الأكلة الأكلة التالية، وفي التوزيعة ثلاث عشرة أكلة.</p>

<h2><a name="tarneeb41"></a>طرنيب 41</h2>
<p><b>الطرنيب.</b> الورقة التي تنكشف عند القطع تحدد الطرنيب: هو النوع الآخر من اللون نفسه
(الأحمر أو الأسود). الأسباتي يجعل البستوني طرنيباً، والبستوني يجعل الأسباتي، والديناري يجعل
الكوبة، والكوبة تجعل الديناري.</p>
<p><b>الضمان.</b> يضمن كل لاعب مرة واحدة عدد الأكلات التي سيأخذها، من 2 إلى 13، بدءاً باللاعب
الذي بعد الموزع وانتهاءً بالموزع، ولا تمرير. من معه 30 نقطة أو أكثر يضمن 3 على الأقل، ومن معه
40 أو أكثر يضمن 4 على الأقل. إذا كان مجموع الضمانات الأربعة أقل من 11 أُلغيت التوزيعة ووُزع
الورق من جديد. ومن أدوات &lsaquo; قوانين تختار النمط: <b>تقليدي</b> يكتفي بهذا المجموع،
و<b>احترافي</b> يلغي التوزيعة أيضاً إلا إذا كان أحد الضمانات خمسة أو أكثر. يبدأ الموزع الأكلة
الأولى.</p>
<p><b>النقاط.</b> يحسب كل لاعب لنفسه. من يأخذ عدد الأكلات التي ضمنها أو أكثر يربح نقاط ضمانه،
ومن يأخذ أقل منها يخسرها. ما دامت نقاط اللاعب قبل التوزيعة أقل من 30 تكون قيمة الضمان:</p>
%BIDPOINTS%
<p>ومن 30 نقطة فما فوق تكون قيمة الضمان عدد أكلاته.</p>
<p><b>الفوز.</b> يفوز بالمباراة من يبلغ 41 نقطة أو أكثر. وإذا بلغها أكثر من لاعب في التوزيعة
نفسها فاز صاحب أعلى النقاط، وإذا تساوى الأعلى استمر اللعب.</p>

<h2><a name="tarneeb41-company"></a>طرنيب 41 شراكة</h2>
<p>تُلعب مثل <a href="#tarneeb41">طرنيب 41</a> بالطرنيب والضمان والنقاط نفسها، وكل لاعب يحسب
لنفسه، لكن الشرق والغرب شريكان، وكذلك الجنوب والشمال. من يبلغ 41 نقطة لا يفوز إلا إذا كانت
نقاط شريكه صفراً أو أكثر. وإذا فاز لاعبان من الفريقين في التوزيعة نفسها فاز صاحب النقاط الأعلى،
وإذا تساويا استمر اللعب.</p>

<h2><a name="tarneeb63"></a>طرنيب 63 شراكة</h2>
<p>الشرق والغرب ضد الجنوب والشمال، ويضمن لاعب واحد عن فريقه. التوزيع واللعب كما في
<a href="#tarneeb">الطرنيب</a>، ولا تنكشف ورقة للطرنيب.</p>
<p><b>الضمان.</b> بدءاً باللاعب الذي بعد الموزع، يمرر كل لاعب أو يضمن من 7 إلى 13 أكلة، أكثر من
كل ضمان قبله. إذا لم يضمن أحد أُلغيت التوزيعة ووُزع الورق من جديد. ثم بالترتيب: الشرق، الجنوب،
الغرب، الشمال، يحق لكل لاعب تجاوزه ضمان غيره أن يضمن مرة أخرى أعلى من أعلى ضمان، أو أن يمرر.
صاحب أعلى ضمان هو الضامن: يسمي الطرنيب ويبدأ الأكلة الأولى.</p>
<p><b>النقاط.</b> على الضامن وشريكه معاً أن يأخذا عدد الأكلات الذي ضمنه على الأقل. فإن فعلا ربح
الضامن ضمانه (وضمان 13 يربح 26) ولم يربح الخصمان شيئاً. وإن لم يفعلا خسر الضامن ضمانه وربح كل
خصم عدد الأكلات التي أخذها. لا تتغير نقاط الشريك نفسه أبداً: نقاط الفريق هي مجموع نقاط
لاعبيه.</p>
<p><b>الفوز.</b> يفوز الفريق الذي يبلغ مجموع نقاط لاعبيه 61 أو أكثر.</p>

<h1><a name="table"></a>على الطاولة</h1>
<ul>
<li>اختر اللعبة من قائمة نوع اللعبة وابدأها من ملف &lsaquo; جديد أو من «لعبة جديدة» في صفحة
البداية.</li>
<li>انقر ورقة لتلعبها، أو تنقّل بين أوراقك بمفاتيح الأسهم والعب بمفتاح الإدخال أو المسافة. وعند
القطع اختر ورقة من المروحة بالطريقة نفسها. وفي التركس انقر PASS أو اضغط P إذا لم تناسب أي ورقة
من ورقك.</li>
<li>الورقة من نوع آخر وأنت تملك النوع المطلوب تُرفض مع تنبيه، وتنتظر اللعبة ورقتك.</li>
<li>من أدوات &lsaquo; تحديد المستوي تضبط مهارة لاعبي الحاسب، ومن خيارات تضبط السرعة
وأسماءهم. في مستوى خبير يزن اللاعب كل ورقة ومملكة وطلب بلعب اليد حتى نهايتها مرات كثيرة على
أوراق موزعة مما رآه، ولا ينظر أبدًا إلى أوراقك.</li>
<li>من أدوات &lsaquo; تلميح، أو بالضغط على H، ترى ما كان الخبير سيلعبه مكانك: تُحدَّد الورقة،
أو تُختار المملكة أو الطلب أو الطرنيب في نافذة الاختيار. ثم يلعبه مفتاح الإدخال.</li>
</ul>
)html";
// clang-format on

}  // namespace

// Picks a page by the language code and returns three values: a title, the OK text and the
// finished HTML. Only LanguageArabic selects the Arabic page; every other code gets the English
// one, with an English title and button text as well.
TRulesTexts RulesTexts(std::uint8_t language) {
  // The flag is computed once and drives every later choice: the page, the table headings and
  // direction, the wrapping block, the title and the language handed to TLag.
  const bool arabic = language == LanguageArabic;
  // The page is decoded as UTF-8, which the Arabic letters of the literal need to come out as
  // Arabic text rather than as pairs of wrong characters.
  QString html = QString::fromUtf8(arabic ? ArabicPage : EnglishPage);
  // replace swaps every occurrence of the marker; each page holds it once, in the Tarneeb 41
  // scoring paragraph. The table's headings and direction follow the page's language, so the
  // Arabic page gets Arabic headings and the right-to-left attributes.
  html.replace(QStringLiteral("%BIDPOINTS%"),
               arabic ? BidPointsTable(QStringLiteral("الضمان"), QStringLiteral("النقاط"), true)
                      : BidPointsTable(QStringLiteral("Bid"), QStringLiteral("Points"), false));
  // The whole page, table included, is wrapped in a right-to-left block so headings, paragraphs
  // and the list run from the right; the English page is left as it is.
  if (arabic) html = QStringLiteral("<div dir=\"rtl\">%1</div>").arg(html);
  // The language code is narrowed to LanguageArabic or LanguageEnglish before TLag looks up LagOk,
  // so the button's text always matches the page, even for a code that is neither.
  return {arabic ? QStringLiteral("قوانين الألعاب") : QStringLiteral("Rules of the games"),
          TLag::TextIn(LagOk, arabic ? LanguageArabic : LanguageEnglish), html};
}

// Maps a game type code, the TypeGames codes 0..4, to the anchor of the section the rules page
// should open at.
QString RulesAnchor(int typeGames) {
  switch (typeGames) {
    // Tarneeb 41 opens at the general Tarneeb section, which comes just before the Tarneeb 41 one;
    // Tarneeb 41 Company opens at its own section.
    case 0: return QStringLiteral("tarneeb");
    case 1: return QStringLiteral("tarneeb41-company");
    // Codes 2 and 3, Trex and Trex Company, both open at the Trex section, which the Trex Company
    // section follows.
    case 2:
    case 3: return QStringLiteral("trex");
    // Tarneeb 63 Company opens at its own section.
    case 4: return QStringLiteral("tarneeb63");
    // Any other code, a negative one or 5 for example, yields an empty QString instead of an
    // anchor.
    default: return {};
  }
}

}  // namespace zelvar
