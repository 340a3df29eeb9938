/*
 * Builds the about box as a screen window: a text column holding a heading, a Thai subtitle, the
 * version from ProgramVersion() and a link to WebAddress, set beside a close button that calls
 * closeScreen. All five widgets get object names, so other code can find them by name.
 */
#include "app/TAboutMe.h"
#include "common/ProgramIdentity.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// No public address is known for the maker yet; this is a placeholder.
const QString TAboutMe::WebAddress = QStringLiteral("https://benchkeep.example/");

TAboutMe::TAboutMe(QWidget* parent) : ScreenWindow(QStringLiteral("TAboutMe"), parent, Data::None)
{
    setWindowTitle(QStringLiteral("Norvane"));

    auto* heading = new QLabel(QStringLiteral("Norvane Benchkeep"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    // The heading uses the label's own font at twice the point size, in bold. For example, a 9 pt
    // default becomes 18 pt.
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    heading->setFont(big);
    auto* subtitle = new QLabel(QStringLiteral("โปรแกรมบริหารงานซ่อมสินค้า"), this);
    subtitle->setObjectName(QStringLiteral("lblSubtitle"));
    auto* version = new QLabel(QStringLiteral("VER ") + ProgramVersion(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    // The address fills %1 twice, as both the target and the visible text. With
    // TextBrowserInteraction and external links opened, a click hands the address to the desktop's
    // browser.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(WebAddress), this);
    link->setObjectName(QStringLiteral("lblWebAddress"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setOpenExternalLinks(true);

    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    closeButton->setIconSize(QSize(32, 32));
    closeButton->setAutoRaise(true);
    closeButton->setToolTip(QStringLiteral("เลิก... ครับ"));
    connect(closeButton, &QToolButton::clicked, this, &ScreenWindow::closeScreen);

    auto* text = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(heading), static_cast<QWidget*>(subtitle),
                       static_cast<QWidget*>(version), static_cast<QWidget*>(link)})
        text->addWidget(w);
    auto* layout = new QHBoxLayout(this);
    // Only the text column stretches, so the close button keeps its size at the top right.
    layout->addLayout(text, 1);
    layout->addWidget(closeButton, 0, Qt::AlignTop);
}
