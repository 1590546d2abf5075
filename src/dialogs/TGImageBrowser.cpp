/*
 * Lets the user pick a picture file and see it before it goes into a picture object. A choice in
 * the folder tree fills the file list, a choice in the file list loads the file into the preview,
 * and the two check boxes decide how the preview is sized. The signals are connected before the
 * first folder is shown, since that folder's files arrive through them. ExecImageBrowser wraps the
 * dialog: it puts the caller's choice into the boxes, runs it, and copies picture, file name and
 * box states back only when it was accepted.
 */
#include "dialogs/TGImageBrowser.h"

#include "dialogs/DialogButtonStrip.h"
#include "platform/widgets/DialogWindow.h"
#include "dialogs/FolderTree.h"
#include "dialogs/PicturePreview.h"
#include "objects/ObjectDialogs.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/Messages.h"
#include "platform/picture/PictureFile.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/WhatsThis.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The list shows bare file names; the full path rides along in this role, from which FileName
// reads it back.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

TGImageBrowser::TGImageBrowser(QWidget *parent, const QString &startFolder)
    : QDialog(parent, kDialogWindowFlags)
{
    UseArialFont(*this);

    clipArtButton_ = new QPushButton(tr("&Clip Art"), this);
    clipArtButton_->setObjectName(QStringLiteral("ClipArtButton"));
    // Push buttons in a dialog are auto-default, so Enter would press the one with the focus; this
    // leaves Enter to Ok.
    clipArtButton_->setAutoDefault(false);
    // Without the clip art folder ShowFolder would only return false and a click would do nothing,
    // so the button is disabled.
    clipArtButton_->setEnabled(QFileInfo(ClipArtFolder()).isDir());
    AttachWhatsThis(clipArtButton_, tr("Click here to see the clip art that comes with the program."), kHelpTopic);
    homeButton_ = new QPushButton(tr("H&ome"), this);
    homeButton_->setObjectName(QStringLiteral("HomeButton"));
    homeButton_->setAutoDefault(false);
    AttachWhatsThis(homeButton_, tr("Click here to see your home folder."), kHelpTopic);

    directoryListBox1_ = new FolderTree(this);
    directoryListBox1_->setAccessibleName(tr("Folders"));
    directoryListBox1_->setObjectName(QStringLiteral("DirectoryListBox1"));
    AttachWhatsThis(directoryListBox1_, tr("Choose the folder that holds your pictures."), kHelpTopic);

    fileListBox1_ = new QListWidget(this);
    fileListBox1_->setAccessibleName(tr("Picture files"));
    fileListBox1_->setObjectName(QStringLiteral("FileListBox1"));
    fileListBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
    AttachWhatsThis(fileListBox1_, tr("Click a picture file to see it on the right."), kHelpTopic);

    scrollBox1_ = new QScrollArea(this);
    scrollBox1_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox1_->setFixedSize(232, 214);
    scrollBox1_->setBackgroundRole(QPalette::Base);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    image1_ = new PicturePreview;
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(2, 2, 218, 203);
    scrollBox1_->setWidget(image1_);
    scrollBox1_->setWidgetResizable(true);
    AttachWhatsThis(scrollBox1_, tr("This shows the picture in the file you chose."), kHelpTopic);
    AttachWhatsThis(image1_, tr("This shows the picture in the file you chose."), kHelpTopic);

    auto *groupBox1 = new QGroupBox(tr(" Options "), this);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    cbStretch_ = new QCheckBox(tr("Stretch"), groupBox1);
    cbStretch_->setObjectName(QStringLiteral("CBStretch"));
    cbStretch_->setToolTip(tr("Stretch image to max display size"));
    AttachWhatsThis(cbStretch_, tr("Check this to stretch the picture to the size of the picture object."),
                    kHelpTopic);
    cbAutoSize_ = new QCheckBox(tr("AutoSize"), groupBox1);
    cbAutoSize_->setObjectName(QStringLiteral("CBAutoSize"));
    cbAutoSize_->setToolTip(tr("AutoSize TImage"));
    AttachWhatsThis(cbAutoSize_, tr("Check this to make the picture object as large as the picture itself."),
                    kHelpTopic);
    auto *options = new QHBoxLayout(groupBox1);
    options->setContentsMargins(8, 0, 8, 2);
    options->addWidget(cbStretch_);
    options->addWidget(cbAutoSize_);

    buttons_ = new DialogButtonStrip(this, kHelpTopic);

    auto *places = new QHBoxLayout;
    places->addWidget(clipArtButton_);
    places->addWidget(homeButton_);
    auto *folders = new QVBoxLayout;
    folders->addLayout(places);
    folders->addWidget(directoryListBox1_, 1);
    auto *browse = new QHBoxLayout;
    browse->setContentsMargins(8, 8, 8, 0);
    browse->addLayout(folders, 3);
    browse->addWidget(fileListBox1_, 3);
    browse->addWidget(scrollBox1_, 0, Qt::AlignTop);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(groupBox1);
    bottom->addWidget(buttons_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(browse, 1);
    layout->addLayout(bottom);
    setFixedSize(592, 300);

    connect(directoryListBox1_, &FolderTree::FolderChosen, this, &TGImageBrowser::ShowFolderFiles);
    connect(clipArtButton_, &QPushButton::clicked, this, [this]() { directoryListBox1_->ShowFolder(ClipArtFolder()); });
    connect(homeButton_, &QPushButton::clicked, this, [this]() { directoryListBox1_->ShowFolder(QDir::homePath()); });
    connect(fileListBox1_, &QListWidget::itemSelectionChanged, this, &TGImageBrowser::FileListBox1Change);
    // The first click of the double click has already selected the file and loaded it, so
    // accepting at once returns that picture.
    connect(fileListBox1_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(cbStretch_, &QCheckBox::toggled, this, &TGImageBrowser::CBStretchClick);
    connect(cbAutoSize_, &QCheckBox::toggled, this, &TGImageBrowser::CBAutoSizeClick);

    // A start folder that is empty or cannot be read falls back to the working directory, which
    // ShowFolderFiles sets to the folder last browsed, even if that dialog was cancelled.
    if (startFolder.isEmpty() || !directoryListBox1_->ShowFolder(startFolder))
        directoryListBox1_->ShowFolder(QDir::currentPath());
    fileListBox1_->setFocus();
    PlaceDialogWindow(*this, tr("Load Image File "));
    ShowNormalCursor();
}

QStringList TGImageBrowser::Mask()
{
    // Name filters of QDir ignore case unless told otherwise, so "*.bmp" also finds PHOTO.BMP.
    QStringList patterns;
    for (const QString &suffix : ReadablePictureSuffixes())
        patterns.append(QStringLiteral("*.") + suffix);
    return patterns;
}

QString TGImageBrowser::FileName() const
{
    const QList<QListWidgetItem *> selected = fileListBox1_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(kPathRole).toString();
}

void TGImageBrowser::ShowFolderFiles(const QString &path)
{
    // This changes the directory of the whole process, so relative paths used after browsing
    // resolve against this folder.
    QDir::setCurrent(path);
    fileListBox1_->clear();
    const QFileInfoList files =
        QDir(path).entryInfoList(Mask(), QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        auto *item = new QListWidgetItem(file.fileName(), fileListBox1_);
        item->setData(kPathRole, file.absoluteFilePath());
    }
}

void TGImageBrowser::FileListBox1Change()
{
    const QString path = FileName();
    if (path.isEmpty())
        return;
    const QString extension = QFileInfo(path).suffix().toUpper();
    std::optional<StoredGraphic> picture = LoadPictureFile(path);
    // Picture objects take bitmaps and metafiles only.
    if (picture && picture->GraphicKind() == StoredGraphic::Kind::Icon)
        picture = StoredGraphic::FromImage(picture->Image());
    if (!picture) {
        // Only a bitmap or WMF file that fails brings a message; other kinds just empty the
        // preview. The extension was put in upper case, so "logo.bmp" counts too.
        if (extension == QLatin1String("BMP") || extension == QLatin1String("WMF"))
            ShowError(tr("Error loading file!"));
        image1_->SetPicture(std::nullopt);
        return;
    }
    // The picture goes in before FitImage1, which measures it through NaturalSize.
    image1_->SetPicture(picture);
    FitImage1();
}

void TGImageBrowser::CBStretchClick()
{
    image1_->SetStretch(cbStretch_->isChecked());
    // The two boxes exclude each other. Unchecking AutoSize fires CBAutoSizeClick, which finds its
    // box clear and so leaves Stretch alone; the calls end there. Both may be clear, and the
    // picture then shows at its natural size, cut off by the view.
    if (cbStretch_->isChecked())
        cbAutoSize_->setChecked(false);
    FitImage1();
}

void TGImageBrowser::CBAutoSizeClick()
{
    image1_->SetAutoSize(cbAutoSize_->isChecked());
    if (cbAutoSize_->isChecked())
        cbStretch_->setChecked(false);
    FitImage1();
}

void TGImageBrowser::FitImage1()
{
    const QSize natural = image1_->NaturalSize();
    // With AutoSize the view takes the picture's size, and the scroll area can scroll over a
    // picture larger than itself. Its own resizing is switched off first, or it would go on
    // fitting the view to the visible area. Without AutoSize, or without a picture to measure, the
    // view fills the area again.
    if (image1_->AutoSize() && !natural.isEmpty()) {
        scrollBox1_->setWidgetResizable(false);
        image1_->resize(natural);
    } else {
        scrollBox1_->setWidgetResizable(true);
    }
}

bool ExecImageBrowser(ImageBrowserChoice &choice)
{
    TGImageBrowser browser(MainForm(), choice.startFolder);
    // Set in this order, a choice with both flags true starts with AutoSize alone, since checking
    // the second box clears the first.
    browser.CBStretch()->setChecked(choice.stretch);
    browser.CBAutoSize()->setChecked(choice.autoSize);
    if (browser.exec() != QDialog::Accepted)
        return false;
    choice.picture = browser.Image1()->Picture();
    choice.fileName = browser.FileName();
    choice.stretch = browser.CBStretch()->isChecked();
    choice.autoSize = browser.CBAutoSize()->isChecked();
    return true;
}
