#pragma once

#include "platform/system/CupsDestinations.h"

#include <QSizeF>
#include <QStringList>
#include <memory>
#include <utility>

class QPrinter;
class QWidget;

// poDefault leaves the device's orientation as it is.
enum class TOrientation { poPortrait, poLandScape, poDefault };

// The printer device every report component works on: the printer, its paper, its input
// slot and the orientation. All PrinterDevice objects alive at the same time share one
// device, so a choice made through one (the print setup, a paper size) is what the others
// see and print with; when the last one goes, the next starts again from the system's
// default printer and that printer's defaults.
//
// Lists are of what the current printer offers; indexes are into them, -1 for none.
// Lengths are in inches, of the whole sheet in the current orientation.
class PrinterDevice {
public:
    PrinterDevice();
    virtual ~PrinterDevice();
    PrinterDevice(const PrinterDevice &) = delete;
    PrinterDevice &operator=(const PrinterDevice &) = delete;

    QStringList PrinterNames() const;
    int PrinterIndex() const;
    QString PrinterDeviceName() const;

    // The input slots, by their display names.
    QStringList BinNames() const;
    int CurrentBinIndex() const;

    QStringList PaperNames() const;
    int CurrentPaperIndex() const;

    // The first entry that contains the name, compared without regard to case; when none
    // does, or the name is empty, nothing changes. True when one was selected.
    bool SelectPrinterByName(const QString &name);
    bool SelectBinByName(const QString &name);
    bool SelectPaperByName(const QString &name);

    // Selecting another printer takes its default slot and its default paper, or keeps the
    // paper when the new printer lists it too; the orientation stays.
    bool SelectPrinter(int index);
    bool SelectBin(int index);
    bool SelectPaper(int index);

    // paperSizeCode is a Windows paper code (20 = envelope #10). Selects only a paper the
    // printer lists; true when it did.
    bool PaperSizeSupported(int paperSizeCode) const;
    bool SelectPaperSize(int paperSizeCode);

    // A paper of these sides, in either order, that the printer need not list: supported
    // when its driver takes custom page sizes this large and this small. Selecting one makes
    // it the paper, short side across the portrait sheet; true when it did.
    bool CustomPaperSizeSupported(QSizeF inches) const;
    bool SelectCustomPaperSize(QSizeF inches);

    TOrientation Orientation() const;
    void SetOrientation(TOrientation orientation);
    int DeviceOrientation() const;  // 0 portrait, 1 landscape

    double PaperWidthInches() const;
    double PaperHeightInches() const;
    // The strips along each edge of the sheet that the printer cannot print on.
    double UnprintableLeft() const;
    double UnprintableTop() const;
    double UnprintableRight() const;
    double UnprintableBottom() const;

    // The print setup dialog: printer, paper, source and orientation. The choice takes
    // effect when the user confirms it; true then.
    bool ShowPrinterSetupDialog(QWidget *parent = nullptr);
    // Reads again which printers there are and what the current one offers, keeping the
    // choices that still exist.
    void ApplyDeviceChanges();

    // The options a job needs to come out as set up here: the paper's media name (for a
    // paper the printer does not list, its custom size, "Custom.5.75x8.75in"), the
    // input slot's keyword and, when turned, "landscape".
    QList<std::pair<QByteArray, QByteArray>> JobOptions() const;

    // The device to paint a job on, set up with all of the above; its painter starts at the
    // sheet's top-left corner. Null while there is no printer.
    QPrinter *Printer() const;

    // A printer's papers as its driver describes them (as Qt's print support does for a
    // queue without a driver description); PaperNames are their display names.
    static DriverPapers PapersOf(const QString &printer);

    // What a printer offers and what it starts with, for choosing before selecting it.
    struct Offer {
        QStringList paperNames;
        int defaultPaperIndex = -1;
        QStringList binNames;
        int defaultBinIndex = -1;
    };
    static Offer OfferOf(const QString &printer);

private:
    struct State;
    static std::weak_ptr<State> &SharedState();

    std::shared_ptr<State> state_;
};
