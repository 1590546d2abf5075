<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>(neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>cannot open the display</source>
        <translation>die Anzeige kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>AtomicFileWriter</name>
    <message>
        <source>Unsupported open mode</source>
        <translation>Nicht unterstützter Öffnungsmodus</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the same file as the input %1</source>
        <translation>dieselbe Datei wie die Eingabe %1</translation>
    </message>
    <message>
        <source>a FIFO that nothing reads</source>
        <translation>eine FIFO, aus der nichts liest</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly corrupted, possibly not a Stampwell file</source>
        <translation>%1 kann nicht geöffnet werden. Die Datei ist vielleicht beschädigt oder keine Stampwell-Datei</translation>
    </message>
    <message>
        <source>Unable to save %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>too large (%1 bytes)</source>
        <translation>zu groß (%1 Byte)</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate Printer</source>
        <translation>Drucker kalibrieren</translation>
    </message>
    <message>
        <source>Measure on the printed envelope, in millimetres, from its edges to the centre of each crosshair:</source>
        <translation>Messen Sie auf dem gedruckten Umschlag in Millimetern den Abstand von den Kanten zur Mitte jedes Fadenkreuzes:</translation>
    </message>
    <message>
        <source>Crosshair A:</source>
        <translation>Fadenkreuz A:</translation>
    </message>
    <message>
        <source>from the left edge</source>
        <translation>vom linken Rand</translation>
    </message>
    <message>
        <source>Crosshair A from the left edge</source>
        <translation>Fadenkreuz A vom linken Rand</translation>
    </message>
    <message>
        <source>The distance you measured from the envelope&apos;s left edge to crosshair A</source>
        <translation>Der Abstand, den Sie vom linken Rand des Umschlags bis zum Fadenkreuz A gemessen haben</translation>
    </message>
    <message>
        <source>from the top edge</source>
        <translation>vom oberen Rand</translation>
    </message>
    <message>
        <source>Crosshair A from the top edge</source>
        <translation>Fadenkreuz A vom oberen Rand</translation>
    </message>
    <message>
        <source>The distance you measured from the envelope&apos;s top edge to crosshair A</source>
        <translation>Der Abstand, den Sie vom oberen Rand des Umschlags bis zum Fadenkreuz A gemessen haben</translation>
    </message>
    <message>
        <source>Crosshair B:</source>
        <translation>Fadenkreuz B:</translation>
    </message>
    <message>
        <source>from the right edge</source>
        <translation>vom rechten Rand</translation>
    </message>
    <message>
        <source>Crosshair B from the right edge</source>
        <translation>Fadenkreuz B vom rechten Rand</translation>
    </message>
    <message>
        <source>Optional: the distance from the envelope&apos;s right edge to crosshair B, to check whether the printer scales the page</source>
        <translation>Optional: der Abstand vom rechten Rand des Umschlags bis zum Fadenkreuz B, um zu prüfen, ob der Drucker die Seite skaliert</translation>
    </message>
    <message>
        <source>from the bottom edge</source>
        <translation>vom unteren Rand</translation>
    </message>
    <message>
        <source>Crosshair B from the bottom edge</source>
        <translation>Fadenkreuz B vom unteren Rand</translation>
    </message>
    <message>
        <source>Optional: the distance from the envelope&apos;s bottom edge to crosshair B, to check whether the printer scales the page</source>
        <translation>Optional: der Abstand vom unteren Rand des Umschlags bis zum Fadenkreuz B, um zu prüfen, ob der Drucker die Seite skaliert</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to store the calibration for this printer, tray and size</source>
        <translation>Klicken Sie hier, um die Kalibrierung für diesen Drucker, dieses Fach und dieses Format zu speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to close without storing anything</source>
        <translation>Klicken Sie hier, um das Fenster zu schließen, ohne etwas zu speichern</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Click to preview the envelope as it prints with this calibration</source>
        <translation>Klicken Sie hier, um den Umschlag so in der Vorschau zu sehen, wie er mit dieser Kalibrierung gedruckt wird</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Click to clear the calibration stored for this printer, tray and size</source>
        <translation>Klicken Sie hier, um die für diesen Drucker, dieses Fach und dieses Format gespeicherte Kalibrierung zu löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click to bring up help on calibrating a printer</source>
        <translation>Klicken Sie hier, um die Hilfe zum Kalibrieren eines Druckers aufzurufen</translation>
    </message>
    <message>
        <source>Printer: %1    Tray: %2    Size: %3</source>
        <translation>Drucker: %1    Fach: %2    Format: %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Correction: %1</source>
        <translation>Korrektur: %1</translation>
    </message>
    <message>
        <source>Stored on OK: %1</source>
        <translation>Bei OK gespeichert: %1</translation>
    </message>
    <message>
        <source>The calibration would be more than %1 mm to a side: measure again.</source>
        <translation>Die Kalibrierung betrüge mehr als %1 mm zu einer Seite: Messen Sie erneut.</translation>
    </message>
    <message>
        <source>Measure crosshair B too to check whether the printer scales the page.</source>
        <translation>Messen Sie auch Fadenkreuz B, um zu prüfen, ob der Drucker die Seite skaliert.</translation>
    </message>
    <message>
        <source>The printer does not scale the page.</source>
        <translation>Der Drucker skaliert die Seite nicht.</translation>
    </message>
    <message>
        <source>The printer scales the page to %1 % across and %2 % down; turn off fit-to-page in the printer&apos;s settings.</source>
        <translation>Der Drucker skaliert die Seite waagerecht auf %1 % und senkrecht auf %2 %; schalten Sie „An Seite anpassen“ in den Druckereinstellungen aus.</translation>
    </message>
    <message>
        <source>The measurements ask for a calibration of more than %1 mm to a side, which is a measuring mistake rather than a printer&apos;s shift. Measure crosshair A again from the envelope&apos;s edges.</source>
        <translation>Die Messwerte verlangen eine Kalibrierung von mehr als %1 mm zu einer Seite; das ist eher ein Messfehler als ein Versatz des Druckers. Messen Sie Fadenkreuz A erneut von den Kanten des Umschlags aus.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>A: %1 mm from left, %2 mm from top</source>
        <translation>A: %1 mm von links, %2 mm von oben</translation>
    </message>
    <message>
        <source>B: %1 mm from right, %2 mm from bottom</source>
        <translation>B: %1 mm von rechts, %2 mm von unten</translation>
    </message>
    <message>
        <source>Measure from the envelope&apos;s edges to the centre of each crosshair.</source>
        <translation>Messen Sie von den Kanten des Umschlags bis zur Mitte jedes Fadenkreuzes.</translation>
    </message>
</context>
<context>
    <name>CheckSummary</name>
    <message>
        <source>Envelope check: no findings</source>
        <translation>Umschlagprüfung: keine Befunde</translation>
    </message>
    <message>
        <source>Envelope check: 1 finding</source>
        <translation>Umschlagprüfung: 1 Befund</translation>
    </message>
    <message>
        <source>Envelope check: %1 findings</source>
        <translation>Umschlagprüfung: %1 Befunde</translation>
    </message>
    <message>
        <source>1 record has findings</source>
        <translation>1 Datensatz hat Befunde</translation>
    </message>
    <message>
        <source>%1 records have findings</source>
        <translation>%1 Datensätze haben Befunde</translation>
    </message>
    <message>
        <source>%1; the first %2:</source>
        <translation>%1; die ersten %2:</translation>
    </message>
    <message>
        <source>Record %1:</source>
        <translation>Datensatz %1:</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>%1, line %2: a quoted field must end at a delimiter or the end of the line</source>
        <translation>%1, Zeile %2: Ein Feld in Anführungszeichen muss an einem Trennzeichen oder am Zeilenende enden</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is never closed</source>
        <translation>%1, Zeile %2: Ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>%1, line %2: %3 of %4 values</source>
        <translation>%1, Zeile %2: %3 von %4 Werten</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields where the header has %4</source>
        <translation>%1, Zeile %2: %3 Felder, wo die Kopfzeile %4 hat</translation>
    </message>
    <message>
        <source>%1, line %2: no address</source>
        <translation>%1, Zeile %2: keine Adresse</translation>
    </message>
</context>
<context>
    <name>CupsDestinations</name>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 Zoll</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a paper and its sides</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CupsJob</name>
    <message>
        <source>The connection to the print server was lost: %1</source>
        <translation>Die Verbindung zum Druckserver ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>The print server does not answer.</source>
        <translation>Der Druckserver antwortet nicht.</translation>
    </message>
</context>
<context>
    <name>CustomEnvelopeSizeDialog</name>
    <message>
        <source>The envelope&apos;s width, its side across</source>
        <translation>Die Breite des Umschlags, seine waagerechte Seite</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>The envelope&apos;s height, its side down</source>
        <translation>Die Höhe des Umschlags, seine senkrechte Seite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>The unit the width and height are in

(note: this will be saved between sessions)</source>
        <translation>Die Einheit von Breite und Höhe

(Hinweis: Diese Einstellung bleibt beim nächsten Start erhalten)</translation>
    </message>
    <message>
        <source>&amp;Recent custom sizes</source>
        <translation>&amp;Zuletzt verwendete Formate</translation>
    </message>
    <message>
        <source>Click a size entered before to use it again; double-click to accept it</source>
        <translation>Klicken Sie auf ein zuvor eingegebenes Format, um es wieder zu verwenden; ein Doppelklick übernimmt es</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to accept this size</source>
        <translation>Klicken Sie hier, um dieses Format zu übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to cancel and return to the envelope sizes</source>
        <translation>Klicken Sie hier, um abzubrechen und zu den Umschlagformaten zurückzukehren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click to bring up help on custom envelope sizes</source>
        <translation>Klicken Sie hier, um die Hilfe zu eigenen Umschlagformaten aufzurufen</translation>
    </message>
    <message>
        <source>Click here, then click any part of this window to find out what it does.</source>
        <translation>Klicken Sie hier und dann auf einen beliebigen Teil dieses Fensters, um zu erfahren, wozu er dient.</translation>
    </message>
    <message>
        <source>Context help</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>Custom Envelope Size</source>
        <translation>Eigenes Umschlagformat</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
    <message>
        <source>The width and the height must each be a number from %1 to %2 inches (%3 to %4 mm).</source>
        <translation>Breite und Höhe müssen jeweils eine Zahl von %1 bis %2 Zoll (%3 bis %4 mm) sein.</translation>
    </message>
</context>
<context>
    <name>DesignMerge</name>
    <message>
        <source>The address list has no field named %1</source>
        <translation>Die Adressliste hat kein Feld namens %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonStrip</name>
    <message>
        <source>Context help</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>Click here, then click any part of this window to find out what it does.</source>
        <translation>Klicken Sie hier und dann auf einen beliebigen Teil dieses Fensters, um zu erfahren, wozu er dient.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to accept your changes and close this window.</source>
        <translation>Klicken Sie hier, um Ihre Änderungen zu übernehmen und dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click here to close this window without making any changes.</source>
        <translation>Klicken Sie hier, um dieses Fenster ohne Änderungen zu schließen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click here to read about this window in the help.</source>
        <translation>Klicken Sie hier, um in der Hilfe mehr über dieses Fenster zu lesen.</translation>
    </message>
</context>
<context>
    <name>EnvelopeCheck</name>
    <message>
        <source>The mailing address</source>
        <translation>Die Empfängeradresse</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode</source>
        <translation>Der Intelligent-Mail-Barcode</translation>
    </message>
    <message>
        <source>The text %1</source>
        <translation>Der Text %1</translation>
    </message>
    <message>
        <source>An empty text</source>
        <translation>Ein leerer Text</translation>
    </message>
    <message>
        <source>A rectangle</source>
        <translation>Ein Rechteck</translation>
    </message>
    <message>
        <source>A rounded rectangle</source>
        <translation>Ein abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>An ellipse</source>
        <translation>Eine Ellipse</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Eine Linie</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Ein Bild</translation>
    </message>
    <message>
        <source>A symbol</source>
        <translation>Ein Symbol</translation>
    </message>
    <message>
        <source>An object</source>
        <translation>Ein Objekt</translation>
    </message>
    <message>
        <source>the post reads addresses from 5/8 in to 2 3/4 in above it.</source>
        <translation>die Post liest Adressen von 5/8 Zoll bis 2 3/4 Zoll darüber.</translation>
    </message>
    <message>
        <source>the post reads addresses at least 1/2 in from the left and the right edge.</source>
        <translation>die Post liest Adressen mindestens 1/2 Zoll vom linken und vom rechten Rand entfernt.</translation>
    </message>
    <message>
        <source>The mailing address reaches %1 in from the bottom edge; %2</source>
        <translation>Die Empfängeradresse reicht bis %1 Zoll an den unteren Rand heran; %2</translation>
    </message>
    <message>
        <source>The mailing address starts %1 in above the bottom edge; %2</source>
        <translation>Die Empfängeradresse beginnt %1 Zoll über dem unteren Rand; %2</translation>
    </message>
    <message>
        <source>The mailing address starts %1 in from the left edge; %2</source>
        <translation>Die Empfängeradresse beginnt %1 Zoll vom linken Rand; %2</translation>
    </message>
    <message>
        <source>The mailing address reaches %1 in from the right edge; %2</source>
        <translation>Die Empfängeradresse reicht bis %1 Zoll an den rechten Rand heran; %2</translation>
    </message>
    <message>
        <source>%1 reaches %2 in above the bottom edge and %3 in from the right edge, into the barcode clear zone: the bottom 5/8 in of the rightmost 4 3/4 in holds nothing but a postal barcode.</source>
        <translation>%1 reicht bis %2 Zoll über dem unteren Rand und %3 Zoll vom rechten Rand in die Barcodezone: Die unteren 5/8 Zoll der rechten 4 3/4 Zoll tragen nur einen Postbarcode.</translation>
    </message>
    <message>
        <source>The mailing address is set in %1 pt type; the post reads addresses in type of 8 pt or larger.</source>
        <translation>Die Empfängeradresse ist in %1 pt gesetzt; die Post liest Adressen in Schriften ab 8 pt.</translation>
    </message>
    <message>
        <source>%1 lies where the post looks for the address and is turned %2°; the post reads address lines parallel to the bottom edge only.</source>
        <translation>%1 liegt dort, wo die Post die Adresse sucht, und ist um %2° gedreht; die Post liest nur Adresszeilen parallel zum unteren Rand.</translation>
    </message>
    <message>
        <source>%1 reaches %2 in below the mailing address&apos;s last line, inside the read area; the post wants nothing printed below the address there.</source>
        <translation>%1 reicht %2 Zoll unter die letzte Zeile der Empfängeradresse, innerhalb des Lesebereichs; dort darf unter der Adresse nichts gedruckt sein.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>linken</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oberen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechten</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unteren</translation>
    </message>
    <message>
        <source>%1 reaches %2 in past the envelope&apos;s %3 edge; it is cut off when printed on envelope-sized paper.</source>
        <translation>%1 ragt %2 Zoll über den %3 Rand des Umschlags hinaus; beim Druck auf Papier im Umschlagformat wird das abgeschnitten.</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode %1 cannot be printed. %2</source>
        <translation>Der Intelligent-Mail-Barcode %1 lässt sich nicht drucken. %2</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode&apos;s leftmost bar lies %1 in from the right edge; the post wants it 3 1/2 in to 4 1/4 in from it.</source>
        <translation>Der linke Balken des Intelligent-Mail-Barcodes liegt %1 Zoll vom rechten Rand; die Post verlangt 3 1/2 bis 4 1/4 Zoll.</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode reaches %1 in above the bottom edge and %2 in from the right edge, outside the barcode clear zone (the bottom 5/8 in of the rightmost 4 3/4 in).</source>
        <translation>Der Intelligent-Mail-Barcode reicht bis %1 Zoll über den unteren Rand und %2 Zoll vom rechten Rand, außerhalb der Barcodezone (die unteren 5/8 Zoll der rechten 4 3/4 Zoll).</translation>
    </message>
</context>
<context>
    <name>EnvelopeJob</name>
    <message>
        <source>The barcode %1 of record %2 cannot print: %3</source>
        <translation>Der Barcode %1 des Datensatzes %2 lässt sich nicht drucken: %3</translation>
    </message>
    <message>
        <source>The barcode %1 cannot print: %2</source>
        <translation>Der Barcode %1 lässt sich nicht drucken: %2</translation>
    </message>
</context>
<context>
    <name>EnvelopeSizeDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Custom size…</source>
        <translation>Eigenes Format…</translation>
    </message>
    <message>
        <source>(%1 × %2 in)</source>
        <translation>(%1 × %2 Zoll)</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Klicken Sie hier, um die Hilfe zum Programm aufzurufen</translation>
    </message>
</context>
<context>
    <name>EnvelopeSizes</name>
    <message>
        <source>Envelope #9 3 7/8 x 8 7/8 inches</source>
        <translation>Umschlag #9 3 7/8 × 8 7/8 Zoll</translation>
    </message>
    <message>
        <source>ENVELOPE #9 3 7/8 X 8 7/8 INCHES</source>
        <translation>UMSCHLAG #9 3 7/8 × 8 7/8 ZOLL</translation>
    </message>
    <message>
        <source>Envelope #10 4 1/8 x 9 1/2 inches</source>
        <translation>Umschlag #10 4 1/8 × 9 1/2 Zoll</translation>
    </message>
    <message>
        <source>ENVELOPE #10 4 1/8 X 9 1/2 INCHES</source>
        <translation>UMSCHLAG #10 4 1/8 × 9 1/2 ZOLL</translation>
    </message>
    <message>
        <source>Envelope #11 4 1/2 x 10 3/8 inches</source>
        <translation>Umschlag #11 4 1/2 × 10 3/8 Zoll</translation>
    </message>
    <message>
        <source>ENVELOPE #11 4 1/2 X 10 3/8 INCHES</source>
        <translation>UMSCHLAG #11 4 1/2 × 10 3/8 ZOLL</translation>
    </message>
    <message>
        <source>Envelope #12 4 3/4 x 11 inches</source>
        <translation>Umschlag #12 4 3/4 × 11 Zoll</translation>
    </message>
    <message>
        <source>ENVELOPE #12 4 3/5 X 11 INCHES</source>
        <translation>UMSCHLAG #12 4 3/4 × 11 ZOLL</translation>
    </message>
    <message>
        <source>Envelope #14 5 x 11 1/2 inches</source>
        <translation>Umschlag #14 5 × 11 1/2 Zoll</translation>
    </message>
    <message>
        <source>ENVELOPE #14 5 X 11 1/2 INCHES</source>
        <translation>UMSCHLAG #14 5 × 11 1/2 ZOLL</translation>
    </message>
    <message>
        <source>Envelope DL 110 x 220 mm</source>
        <translation>Umschlag DL 110 × 220 mm</translation>
    </message>
    <message>
        <source>ENVELOPE DL 110 X 220 MM</source>
        <translation>UMSCHLAG DL 110 × 220 MM</translation>
    </message>
    <message>
        <source>Envelope C5 162 x 229 mm </source>
        <translation>Umschlag C5 162 × 229 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C5 162 X 229 MM</source>
        <translation>UMSCHLAG C5 162 × 229 MM</translation>
    </message>
    <message>
        <source>Envelope C4  229 x 324 mm</source>
        <translation>Umschlag C4 229 × 324 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C4  229 X 324 MM</source>
        <translation>UMSCHLAG C4 229 × 324 MM</translation>
    </message>
    <message>
        <source>Envelope C6  114 x 162 mm</source>
        <translation>Umschlag C6 114 × 162 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C6  114 X 162 MM</source>
        <translation>UMSCHLAG C6 114 × 162 MM</translation>
    </message>
    <message>
        <source>Envelope C65 114 x 229 mm</source>
        <translation>Umschlag C6/5 114 × 229 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C65 114 X 229 MM</source>
        <translation>UMSCHLAG C6/5 114 × 229 MM</translation>
    </message>
    <message>
        <source>Envelope B4  250 x 353 mm</source>
        <translation>Umschlag B4 250 × 353 mm</translation>
    </message>
    <message>
        <source>ENVELOPE B4  250 X 353 MM</source>
        <translation>UMSCHLAG B4 250 × 353 MM</translation>
    </message>
    <message>
        <source>Envelope B5  176 x 250 mm</source>
        <translation>Umschlag B5 176 × 250 mm</translation>
    </message>
    <message>
        <source>ENVELOPE B5  176 X 250 MM</source>
        <translation>UMSCHLAG B5 176 × 250 MM</translation>
    </message>
    <message>
        <source>Envelope B6  176 x 125 mm</source>
        <translation>Umschlag B6 176 × 125 mm</translation>
    </message>
    <message>
        <source>ENVELOPE B6  176 X 125 MM</source>
        <translation>UMSCHLAG B6 176 × 125 MM</translation>
    </message>
    <message>
        <source>Envelope 110 x 230 mm</source>
        <translation>Umschlag 110 × 230 mm</translation>
    </message>
    <message>
        <source>ENVELOPE 110 X 230 MM</source>
        <translation>UMSCHLAG 110 × 230 MM</translation>
    </message>
    <message>
        <source>Envelope Monarch 3 7/8 x 7 1/2 inches</source>
        <translation>Umschlag Monarch 3 7/8 × 7 1/2 Zoll</translation>
    </message>
    <message>
        <source>ENVELOPE MONARCH 3 7/8 x 7 1/2 INCHES</source>
        <translation>UMSCHLAG MONARCH 3 7/8 × 7 1/2 ZOLL</translation>
    </message>
    <message>
        <source>6 3/4 Envelope 3 5/8 x 6 1/2 inches</source>
        <translation>Umschlag 6 3/4 3 5/8 × 6 1/2 Zoll</translation>
    </message>
    <message>
        <source>6 3/4 ENVELOPE 3 5/8 X 6 1/2 INCHES</source>
        <translation>UMSCHLAG 6 3/4 3 5/8 × 6 1/2 ZOLL</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Custom %1 × %2 in</source>
        <translation>Eigenes Format %1 × %2 Zoll</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Search: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>Stampwell Help</source>
        <translation>Stampwell-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Stampwell Help: %1</source>
        <translation>Stampwell-Hilfe: %1</translation>
    </message>
    <message>
        <source>Print Help Page</source>
        <translation>Hilfeseite drucken</translation>
    </message>
    <message>
        <source>No page holds all of these words. Try fewer or other words, or open the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Keine Seite enthält alle diese Wörter. Versuchen Sie es mit weniger oder anderen Wörtern, oder öffnen Sie das &lt;a href=&quot;%1&quot;&gt;Inhaltsverzeichnis&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>IntelligentMail</name>
    <message>
        <source>The barcode may hold only digits, spaces and hyphens; it holds &quot;%1&quot;.</source>
        <translation>Der Barcode darf nur Ziffern, Leerzeichen und Bindestriche enthalten; er enthält „%1“.</translation>
    </message>
    <message>
        <source>The barcode holds no digits: it needs a 20-digit tracking code and a routing code of 0, 5, 9 or 11 digits.</source>
        <translation>Der Barcode enthält keine Ziffern: Er braucht einen 20-stelligen Tracking-Code und einen Leitcode mit 0, 5, 9 oder 11 Ziffern.</translation>
    </message>
    <message>
        <source>The tracking code needs 20 digits; the barcode holds only %1.</source>
        <translation>Der Tracking-Code braucht 20 Ziffern; der Barcode enthält nur %1.</translation>
    </message>
    <message>
        <source>The routing code (ZIP Code) must have 0, 5, 9 or 11 digits; it has %1.</source>
        <translation>Der Leitcode (ZIP-Code) muss 0, 5, 9 oder 11 Ziffern haben; er hat %1.</translation>
    </message>
    <message>
        <source>The second digit of the barcode identifier must be 0 to 4; it is %1.</source>
        <translation>Die zweite Ziffer der Barcode-Kennung muss 0 bis 4 sein; sie ist %1.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The barcode cannot be encoded: %1</source>
        <translation>Der Barcode lässt sich nicht kodieren: %1</translation>
    </message>
</context>
<context>
    <name>IntelligentMailDialog</name>
    <message>
        <source>Insert Intelligent Mail Barcode</source>
        <translation>Intelligent-Mail-Barcode einfügen</translation>
    </message>
    <message>
        <source>Barcode identifier</source>
        <translation>Barcode-Kennung</translation>
    </message>
    <message>
        <source>Two digits the Postal Service assigns for presort information; the second is 0 to 4. Use 00 unless your mail preparer says otherwise.</source>
        <translation>Zwei Ziffern, die der US Postal Service für Angaben zur Vorsortierung vergibt; die zweite ist 0 bis 4. Verwenden Sie 00, sofern Ihr Postdienstleister nichts anderes sagt.</translation>
    </message>
    <message>
        <source>&amp;Barcode identifier:</source>
        <translation>&amp;Barcode-Kennung:</translation>
    </message>
    <message>
        <source>Service type</source>
        <translation>Diensttyp</translation>
    </message>
    <message>
        <source>Three digits for the class of mail and the services asked for, such as 270 for First-Class Mail with address correction.</source>
        <translation>Drei Ziffern für die Versandart und die gewünschten Zusatzleistungen, etwa 270 für First-Class Mail mit Adressberichtigung.</translation>
    </message>
    <message>
        <source>&amp;Service type:</source>
        <translation>&amp;Diensttyp:</translation>
    </message>
    <message>
        <source>Mailer identifier</source>
        <translation>Absenderkennung</translation>
    </message>
    <message>
        <source>The number the Postal Service gave you as a mailer: 6 digits, or 9 digits beginning with 9.</source>
        <translation>Die Nummer, die Ihnen der US Postal Service als Versender gegeben hat: 6 Ziffern oder 9 Ziffern, beginnend mit 9.</translation>
    </message>
    <message>
        <source>&amp;Mailer identifier:</source>
        <translation>&amp;Absenderkennung:</translation>
    </message>
    <message>
        <source>Serial &amp;number:</source>
        <translation>&amp;Seriennummer:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Every envelope carries the serial number typed beside.</source>
        <translation>Jeder Umschlag trägt die daneben eingegebene Seriennummer.</translation>
    </message>
    <message>
        <source>Serial digits</source>
        <translation>Ziffern der Seriennummer</translation>
    </message>
    <message>
        <source>9 digits after a 6-digit mailer identifier, 6 digits after a 9-digit one.</source>
        <translation>9 Ziffern nach einer 6-stelligen Absenderkennung, 6 Ziffern nach einer 9-stelligen.</translation>
    </message>
    <message>
        <source>N&amp;umber each envelope</source>
        <translation>Jeden Umschlag &amp;nummerieren</translation>
    </message>
    <message>
        <source>Number each envelope</source>
        <translation>Jeden Umschlag nummerieren</translation>
    </message>
    <message>
        <source>Each envelope of a merge takes its record&apos;s number as its serial, so that every piece is told apart.</source>
        <translation>Jeder Umschlag eines Seriendrucks erhält die Nummer seines Datensatzes als Seriennummer, sodass jede Sendung unterscheidbar ist.</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>No routing code</source>
        <translation>Kein Leitcode</translation>
    </message>
    <message>
        <source>The barcode carries no ZIP Code.</source>
        <translation>Der Barcode enthält keinen ZIP-Code.</translation>
    </message>
    <message>
        <source>&amp;ZIP Code:</source>
        <translation>&amp;ZIP-Code:</translation>
    </message>
    <message>
        <source>Typed routing code</source>
        <translation>Eingegebener Leitcode</translation>
    </message>
    <message>
        <source>Every envelope carries the ZIP Code typed beside.</source>
        <translation>Jeder Umschlag trägt den daneben eingegebenen ZIP-Code.</translation>
    </message>
    <message>
        <source>ZIP Code digits</source>
        <translation>Ziffern des ZIP-Codes</translation>
    </message>
    <message>
        <source>The delivery address&apos;s ZIP Code: 5 digits, ZIP+4 as 9, or 11 with the delivery point.</source>
        <translation>Der ZIP-Code der Zustelladresse: 5 Ziffern, ZIP+4 als 9 oder 11 mit dem Zustellpunkt.</translation>
    </message>
    <message>
        <source>&amp;From the field:</source>
        <translation>Aus dem &amp;Feld:</translation>
    </message>
    <message>
        <source>Routing code from a field</source>
        <translation>Leitcode aus einem Feld</translation>
    </message>
    <message>
        <source>Each envelope of a merge takes the ZIP Code of its record from the field chosen beside.</source>
        <translation>Jeder Umschlag eines Seriendrucks erhält den ZIP-Code seines Datensatzes aus dem daneben gewählten Feld.</translation>
    </message>
    <message>
        <source>Routing field</source>
        <translation>Feld für den Leitcode</translation>
    </message>
    <message>
        <source>The address list&apos;s field that holds the ZIP Code digits.</source>
        <translation>Das Feld der Adressliste, das die Ziffern des ZIP-Codes enthält.</translation>
    </message>
    <message>
        <source>&amp;List…</source>
        <translation>&amp;Liste…</translation>
    </message>
    <message>
        <source>Fields of a list</source>
        <translation>Felder einer Liste</translation>
    </message>
    <message>
        <source>Offers the fields of an address list you choose.</source>
        <translation>Bietet die Felder einer Adressliste Ihrer Wahl an.</translation>
    </message>
    <message>
        <source>Routing:</source>
        <translation>Leitcode:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puts the barcode in the envelope&apos;s barcode clear zone.</source>
        <translation>Setzt den Barcode in die dafür freizuhaltende Zone des Umschlags.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the window without adding a barcode.</source>
        <translation>Schließt das Fenster, ohne einen Barcode hinzuzufügen.</translation>
    </message>
    <message>
        <source>The barcode identifier has 2 digits.</source>
        <translation>Die Barcode-Kennung hat 2 Ziffern.</translation>
    </message>
    <message>
        <source>The second digit of the barcode identifier must be 0 to 4.</source>
        <translation>Die zweite Ziffer der Barcode-Kennung muss 0 bis 4 sein.</translation>
    </message>
    <message>
        <source>The service type has 3 digits.</source>
        <translation>Der Diensttyp hat 3 Ziffern.</translation>
    </message>
    <message>
        <source>The mailer identifier has 6 digits, or 9 beginning with 9.</source>
        <translation>Die Absenderkennung hat 6 Ziffern oder 9, beginnend mit 9.</translation>
    </message>
    <message>
        <source>A 9-digit mailer identifier begins with 9.</source>
        <translation>Eine 9-stellige Absenderkennung beginnt mit 9.</translation>
    </message>
    <message>
        <source>A 6-digit mailer identifier never begins with 9.</source>
        <translation>Eine 6-stellige Absenderkennung beginnt nie mit 9.</translation>
    </message>
    <message>
        <source>After a %1-digit mailer identifier the serial number has %2 digits.</source>
        <translation>Nach einer %1-stelligen Absenderkennung hat die Seriennummer %2 Ziffern.</translation>
    </message>
    <message>
        <source>The ZIP Code has 5, 9 or 11 digits.</source>
        <translation>Der ZIP-Code hat 5, 9 oder 11 Ziffern.</translation>
    </message>
    <message>
        <source>Choose the address list&apos;s field that holds the ZIP Code.</source>
        <translation>Wählen Sie das Feld der Adressliste, das den ZIP-Code enthält.</translation>
    </message>
    <message>
        <source>Open Address List</source>
        <translation>Adressliste öffnen</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt)</source>
        <translation>Adresslisten (*.csv *.tsv *.vcf *.txt)</translation>
    </message>
</context>
<context>
    <name>LineThicknessMenu</name>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>%1 Point</source>
        <translation>%1 Punkt</translation>
    </message>
</context>
<context>
    <name>MergeList</name>
    <message>
        <source>Cannot read the address list back: %1</source>
        <translation>Die Adressliste kann nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot keep the address list in %1: %2</source>
        <translation>Die Adressliste kann nicht in %1 abgelegt werden: %2</translation>
    </message>
    <message>
        <source>its temporary file was cut short</source>
        <translation>ihre temporäre Datei wurde gekürzt</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Das Lesen von %1 wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>MergeRecordsModel</name>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
</context>
<context>
    <name>MergeSource</name>
    <message>
        <source>%1 is not an address list: use a .csv, .tsv, .vcf or .txt file</source>
        <translation>%1 ist keine Adressliste: Verwenden Sie eine .csv-, .tsv-, .vcf- oder .txt-Datei</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no addresses</source>
        <translation>%1 enthält keine Adressen</translation>
    </message>
    <message>
        <source>%1 holds no addresses; left out:</source>
        <translation>%1 enthält keine Adressen; ausgelassen:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PanelHistory</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Duplizieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n Objects</source>
        <translation>
            <numerusform>%1 (%n Objekt)</numerusform>
            <numerusform>%1 (%n Objekte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Change Envelope Size</source>
        <translation>Umschlagformat ändern</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>Create %n Objects</source>
        <translation>
            <numerusform>%n Objekt erstellen</numerusform>
            <numerusform>%n Objekte erstellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation>
            <numerusform>%n Objekt löschen</numerusform>
            <numerusform>%n Objekte löschen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PostalZones</name>
    <message>
        <source>The post&apos;s zones are for letter-size envelopes: 5 to 11 1/2 in long, 3 1/2 to 6 1/8 in high and 1.3 to 2.5 times as long as high. This envelope is %1 in long and %2 in high.</source>
        <translation>Die Zonen der Post gelten für Umschläge im Briefformat: 5 bis 11 1/2 Zoll lang, 3 1/2 bis 6 1/8 Zoll hoch und 1,3- bis 2,5-mal so lang wie hoch. Dieser Umschlag ist %1 Zoll lang und %2 Zoll hoch.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>No printers and/or no default printer found.
Print related action cannot continue.</source>
        <translation>Keine Drucker und/oder kein Standarddrucker gefunden.
Der Druckvorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>--records needs --merge</source>
        <translation>--records braucht --merge</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>Papier&amp;zufuhr:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Choose the printer that prints your envelopes.</source>
        <translation>Wählen Sie den Drucker, der Ihre Umschläge druckt.</translation>
    </message>
    <message>
        <source>Choose the paper size the printer uses. For an envelope, choose the envelope&apos;s own size when the printer lists it.</source>
        <translation>Wählen Sie das Papierformat, das der Drucker verwendet. Für einen Umschlag wählen Sie dessen eigenes Format, wenn der Drucker es anbietet.</translation>
    </message>
    <message>
        <source>Choose where the printer takes the paper from, for example its envelope feeder.</source>
        <translation>Wählen Sie, woher der Drucker das Papier nimmt, zum Beispiel aus dem Umschlageinzug.</translation>
    </message>
    <message>
        <source>Click here when the envelope goes into the printer short edge first.</source>
        <translation>Klicken Sie hier, wenn der Umschlag mit der kurzen Kante voran in den Drucker eingezogen wird.</translation>
    </message>
    <message>
        <source>Click here when the envelope goes into the printer long edge first.</source>
        <translation>Klicken Sie hier, wenn der Umschlag mit der langen Kante voran in den Drucker eingezogen wird.</translation>
    </message>
    <message>
        <source>Click here to use these printer settings.</source>
        <translation>Klicken Sie hier, um diese Druckereinstellungen zu verwenden.</translation>
    </message>
    <message>
        <source>Click here to close this window and keep the printer settings as they were.</source>
        <translation>Klicken Sie hier, um dieses Fenster zu schließen und die bisherigen Druckereinstellungen zu behalten.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 mm left</source>
        <translation>%1 mm nach links</translation>
    </message>
    <message>
        <source>%1 mm right</source>
        <translation>%1 mm nach rechts</translation>
    </message>
    <message>
        <source>%1 mm up</source>
        <translation>%1 mm nach oben</translation>
    </message>
    <message>
        <source>%1 mm down</source>
        <translation>%1 mm nach unten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Calibration for this printer, tray and size: %1</source>
        <translation>Kalibrierung für diesen Drucker, dieses Fach und dieses Format: %1</translation>
    </message>
</context>
<context>
    <name>PrinterSupport</name>
    <message>
        <source>This envelope size is supported by the current printer: </source>
        <translation>Dieses Umschlagformat wird vom aktuellen Drucker unterstützt: </translation>
    </message>
    <message>
        <source>This envelope size is NOT supported by the current printer: </source>
        <translation>Dieses Umschlagformat wird vom aktuellen Drucker NICHT unterstützt: </translation>
    </message>
    <message>
        <source>This envelope size 
   </source>
        <translation>Dieses Umschlagformat 
   </translation>
    </message>
    <message>
        <source>is not supported by the current printer: </source>
        <translation>wird vom aktuellen Drucker nicht unterstützt: </translation>
    </message>
    <message>
        <source>Errors may result. Continue anyway?</source>
        <translation>Es kann zu Fehlern kommen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>PAPER SIZE NOT SUPPORTED</source>
        <translation>PAPIERFORMAT NICHT UNTERSTÜTZT</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::TGBaseLabel</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>RecordRanges</name>
    <message>
        <source>--records: &apos;%1&apos; is not a record number or a range such as 1-50</source>
        <translation>--records: „%1“ ist weder eine Datensatznummer noch ein Bereich wie 1-50</translation>
    </message>
    <message>
        <source>--records: &apos;%1&apos; is not a range of records</source>
        <translation>--records: „%1“ ist kein Bereich von Datensätzen</translation>
    </message>
    <message>
        <source>--records: the source has %1 records, so there is no record %2</source>
        <translation>--records: Die Quelle hat %1 Datensätze, einen Datensatz %2 gibt es also nicht</translation>
    </message>
</context>
<context>
    <name>StoredGraphic</name>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
</context>
<context>
    <name>StreamError</name>
    <message>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenstromformat</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Klasse %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Ungültiger Eigenschaftspfad</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>Eigenschaft nicht vorhanden</translation>
    </message>
    <message>
        <source>Error reading %1.%2: %3</source>
        <translation>Fehler beim Lesen von %1.%2: %3</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Fehler beim Schreiben des Datenstroms: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TChooseEnvelopeLayout</name>
    <message>
        <source>Click to accept and continue defining the label layout</source>
        <translation>Klicken Sie hier, um zu übernehmen und mit der Gestaltung fortzufahren</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation>Klicken Sie hier, um abzubrechen und zum vorigen Fenster zurückzukehren</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Umschlagformat</translation>
    </message>
    <message>
        <source>Select the envelope size from this list</source>
        <translation>Wählen Sie das Umschlagformat aus dieser Liste</translation>
    </message>
</context>
<context>
    <name>TColorDrop</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>TCreateEnvelope</name>
    <message>
        <source>Click to save changes and exit </source>
        <translation>Klicken Sie hier, um die Änderungen zu speichern und das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Click to cancel changes and exit</source>
        <translation>Klicken Sie hier, um die Änderungen zu verwerfen und das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Umschlagformat</translation>
    </message>
    <message>
        <source>The Mailing Address</source>
        <translation>Empfängeradresse</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Click here to change the font for the Address field

(note: this will be saved between sessions)</source>
        <translation>Klicken Sie hier, um die Schrift des Adressfelds zu ändern

(Hinweis: Diese Einstellung bleibt beim nächsten Start erhalten)</translation>
    </message>
    <message>
        <source>Enter the mailing address here</source>
        <translation>Geben Sie hier die Empfängeradresse ein</translation>
    </message>
    <message>
        <source>Your Return Address</source>
        <translation>Ihre Absenderadresse</translation>
    </message>
    <message>
        <source>Click here to change the font for the Return Address field

(note: this will be saved between sessions)</source>
        <translation>Klicken Sie hier, um die Schrift des Absenderfelds zu ändern

(Hinweis: Diese Einstellung bleibt beim nächsten Start erhalten)</translation>
    </message>
    <message>
        <source>Enter the Return Address here

(note: this will be saved between sessions)</source>
        <translation>Geben Sie hier die Absenderadresse ein

(Hinweis: Diese Angabe bleibt beim nächsten Start erhalten)</translation>
    </message>
    <message>
        <source>Create Envelope</source>
        <translation>Umschlag erstellen</translation>
    </message>
    <message>
        <source>Select one of these envelope sizes</source>
        <translation>Wählen Sie eines dieser Umschlagformate</translation>
    </message>
    <message>
        <source>Click here to copy the address from the clipboard</source>
        <translation>Klicken Sie hier, um die Adresse aus der Zwischenablage zu übernehmen</translation>
    </message>
</context>
<context>
    <name>TEImage</name>
    <message>
        <source>Error loading file!</source>
        <translation>Fehler beim Laden der Datei!</translation>
    </message>
    <message>
        <source>Load Image From Disk</source>
        <translation>Bild aus Datei laden</translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Automatische Größe</translation>
    </message>
</context>
<context>
    <name>TELineShape</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Angled Sloping Up</source>
        <translation>Schräg ansteigend</translation>
    </message>
    <message>
        <source>Angled Sloping Down</source>
        <translation>Schräg abfallend</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Stretch To Edges</source>
        <translation>Bis zu den Rändern strecken</translation>
    </message>
</context>
<context>
    <name>TEMultiLineLabel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>TEShapes</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Degree of Rounding</source>
        <translation>Abrundung</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TEnvelopeFeed</name>
    <message>
        <source>Paper Feed Method</source>
        <translation>Papiereinzug</translation>
    </message>
    <message>
        <source>Please indicate how you normally feed envelopes into your printer:</source>
        <translation>Geben Sie bitte an, wie Sie Umschläge gewöhnlich in Ihren Drucker einlegen:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Click to set the feed position as left</source>
        <translation>Klicken Sie hier, wenn der Umschlag links eingezogen wird</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Click to set the feed position as right</source>
        <translation>Klicken Sie hier, wenn der Umschlag rechts eingezogen wird</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Mitte</translation>
    </message>
    <message>
        <source>Click to set the feed position as center</source>
        <translation>Klicken Sie hier, wenn der Umschlag in der Mitte eingezogen wird</translation>
    </message>
    <message>
        <source>Clock&amp;wise Rotation</source>
        <translation>Im &amp;Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Click here to turn on Clockwise Rotation. 

* if your envelope seems to be printing the opposite of what it should, try checking this box. It is needed for some Inkjet/Deskjet printers</source>
        <translation>Klicken Sie hier, um die Drehung im Uhrzeigersinn einzuschalten.

* Wenn Ihr Umschlag verkehrt herum bedruckt wird, versuchen Sie es mit diesem Kästchen. Manche Tintenstrahldrucker brauchen es.</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>Click here for Portrait orientation</source>
        <translation>Klicken Sie hier für das Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Click here for Landscape orientation</source>
        <translation>Klicken Sie hier für das Querformat</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Druckseite</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Click here for Facing Up</source>
        <translation>Klicken Sie hier, wenn die Druckseite nach oben zeigt</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach un&amp;ten</translation>
    </message>
    <message>
        <source>Click here for Facing Down</source>
        <translation>Klicken Sie hier, wenn die Druckseite nach unten zeigt</translation>
    </message>
    <message>
        <source>(note: there are many printers and many ways to feed envelopes - this may take some experimenting)</source>
        <translation>(Hinweis: Es gibt viele Drucker und viele Arten, Umschläge einzulegen – eventuell müssen Sie etwas ausprobieren)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to save changes and exit </source>
        <translation>Klicken Sie hier, um die Änderungen zu speichern und das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to cancel changes and exit</source>
        <translation>Klicken Sie hier, um die Änderungen zu verwerfen und das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Context help</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>Click here, then click any part of this window to find out what it does.</source>
        <translation>Klicken Sie hier und dann auf einen beliebigen Teil dieses Fensters, um zu erfahren, wozu er dient.</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Klicken Sie hier, um die Hilfe zum Programm aufzurufen</translation>
    </message>
</context>
<context>
    <name>TEnvelopePrePrint</name>
    <message>
        <source>Print Envelope</source>
        <translation>Umschlag drucken</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Zufuhr:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Paper Feed</source>
        <translation>Papiereinzug</translation>
    </message>
    <message>
        <source>Do not show this screen before printing or previewing</source>
        <translation>Dieses Fenster vor dem Drucken oder der Vorschau nicht anzeigen</translation>
    </message>
    <message>
        <source>Check here if you do NOT want to show this dialog before printing or previewing an envelope. </source>
        <translation>Kreuzen Sie dies an, wenn dieses Fenster vor dem Drucken oder der Vorschau eines Umschlags NICHT erscheinen soll.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to continue with print or preview, or to save setup changes.</source>
        <translation>Klicken Sie hier, um mit dem Drucken oder der Vorschau fortzufahren oder die geänderte Einrichtung zu speichern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to cancel changes and exit</source>
        <translation>Klicken Sie hier, um die Änderungen zu verwerfen und das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Click here to change the printer setup</source>
        <translation>Klicken Sie hier, um die Druckereinrichtung zu ändern</translation>
    </message>
    <message>
        <source>Paper Feed Method</source>
        <translation>Papiereinzug</translation>
    </message>
    <message>
        <source>Click here to change the paper feed method description</source>
        <translation>Klicken Sie hier, um die Angaben zum Papiereinzug zu ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Position: Left</source>
        <translation>Position: links</translation>
    </message>
    <message>
        <source>Position: Right</source>
        <translation>Position: rechts</translation>
    </message>
    <message>
        <source>Position: Center</source>
        <translation>Position: Mitte</translation>
    </message>
    <message>
        <source>Orientation : Portrait</source>
        <translation>Ausrichtung: Hochformat</translation>
    </message>
    <message>
        <source>Orientation : Landscape</source>
        <translation>Ausrichtung: Querformat</translation>
    </message>
    <message>
        <source>Clockwise Rotation</source>
        <translation>Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Facing Up</source>
        <translation>Druckseite oben</translation>
    </message>
    <message>
        <source>Facing Down</source>
        <translation>Druckseite unten</translation>
    </message>
    <message>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 Zoll</translation>
    </message>
    <message>
        <source>a page of %1</source>
        <translation>eine Seite von %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>quer</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>the %1 × %2 in envelope</source>
        <translation>der Umschlag von %1 × %2 Zoll</translation>
    </message>
    <message>
        <source>this envelope</source>
        <translation>dieser Umschlag</translation>
    </message>
    <message>
        <source>The printer will get %1, %2; %3 is placed on it as the feed method says.</source>
        <translation>Der Drucker erhält %1, %2; %3 wird so darauf gesetzt, wie es der Papiereinzug vorgibt.</translation>
    </message>
    <message>
        <source>at the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>at the right and at the bottom</source>
        <translation>rechts und unten</translation>
    </message>
    <message>
        <source>WARNING: The printer will get %1, %2, too small for %3: the design is cut off %4.
Use Printer Setup to correct this.</source>
        <translation>WARNUNG: Der Drucker erhält %1, %2 – zu klein für %3: Der Entwurf wird %4 abgeschnitten.
Korrigieren Sie das mit „Druckereinrichtung“.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Click to list what the envelope check found: what the post&apos;s reading machines may stumble on. Printing goes ahead either way.</source>
        <translation>Klicken Sie hier, um aufzulisten, was die Umschlagprüfung gefunden hat: woran die Lesemaschinen der Post scheitern könnten. Gedruckt wird in jedem Fall.</translation>
    </message>
    <message>
        <source>Envelope Check</source>
        <translation>Umschlagprüfung</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Klicken Sie hier, um die Hilfe zum Programm aufzurufen</translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation>3D-Effekte</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>No Rotation</source>
        <translation>Keine Drehung</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 Grad</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 Grad</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 Grad</translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Senkrecht zentrieren</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Waagerecht zentrieren</translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation>Alle sperren</translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation>Alle entsperren</translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation>Alle auswählbar machen</translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation>Alle nicht auswählbar machen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text.</source>
        <translation>Wählen Sie die Richtung, in die der Schatten hinter den Text fällt.</translation>
    </message>
    <message>
        <source>Choose the colour of the shadow.</source>
        <translation>Wählen Sie die Farbe des Schattens.</translation>
    </message>
    <message>
        <source>Choose how many pixels the shadow reaches out from the text.</source>
        <translation>Wählen Sie, wie viele Pixel der Schatten über den Text hinausreicht.</translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies behind the text.</source>
        <translation>Wählen Sie die Richtung, in der das Glanzlicht hinter dem Text liegt.</translation>
    </message>
    <message>
        <source>Choose the colour of the highlight.</source>
        <translation>Wählen Sie die Farbe des Glanzlichts.</translation>
    </message>
    <message>
        <source>Choose how many pixels the highlight reaches out from the text.</source>
        <translation>Wählen Sie, wie viele Pixel das Glanzlicht über den Text hinausreicht.</translation>
    </message>
    <message>
        <source>Choose the colour of the text itself.</source>
        <translation>Wählen Sie die Farbe des Textes selbst.</translation>
    </message>
    <message>
        <source>Shadow &amp;Direction</source>
        <translation>Schatten&amp;richtung</translation>
    </message>
    <message>
        <source>Shadow &amp;Color</source>
        <translation>Schatten&amp;farbe</translation>
    </message>
    <message>
        <source>Shadow D&amp;epth</source>
        <translation>Schatten&amp;tiefe</translation>
    </message>
    <message>
        <source>&amp;Highlight Direction</source>
        <translation>&amp;Glanzlichtrichtung</translation>
    </message>
    <message>
        <source>Highlight C&amp;olor</source>
        <translation>Glanzlichtfar&amp;be</translation>
    </message>
    <message>
        <source>Highlight De&amp;pth</source>
        <translation>Glanzlichtti&amp;efe</translation>
    </message>
    <message>
        <source>&amp;Font Color</source>
        <translation>&amp;Schriftfarbe</translation>
    </message>
    <message>
        <source>This sample shows how the text will look with the effects you choose.</source>
        <translation>Dieses Muster zeigt, wie der Text mit den gewählten Effekten aussehen wird.</translation>
    </message>
    <message>
        <source>Text 3D Effects</source>
        <translation>3D-Effekte für Text</translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation>Nicht auswählbar</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Senkrecht zentrieren</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Waagerecht zentrieren</translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>&amp;Clip Art</source>
        <translation>&amp;ClipArts</translation>
    </message>
    <message>
        <source>Click here to see the clip art that comes with the program.</source>
        <translation>Klicken Sie hier, um die mit dem Programm gelieferten ClipArts zu sehen.</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>Persönlicher &amp;Ordner</translation>
    </message>
    <message>
        <source>Click here to see your home folder.</source>
        <translation>Klicken Sie hier, um Ihren persönlichen Ordner zu sehen.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choose the folder that holds your pictures.</source>
        <translation>Wählen Sie den Ordner mit Ihren Bildern.</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Click a picture file to see it on the right.</source>
        <translation>Klicken Sie auf eine Bilddatei, um sie rechts zu sehen.</translation>
    </message>
    <message>
        <source>This shows the picture in the file you chose.</source>
        <translation>Hier sehen Sie das Bild der gewählten Datei.</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation>Bild auf die größte Anzeigegröße strecken</translation>
    </message>
    <message>
        <source>Check this to stretch the picture to the size of the picture object.</source>
        <translation>Kreuzen Sie dies an, um das Bild auf die Größe des Bildobjekts zu strecken.</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation>Bildobjekt an Bildgröße anpassen</translation>
    </message>
    <message>
        <source>Check this to make the picture object as large as the picture itself.</source>
        <translation>Kreuzen Sie dies an, damit das Bildobjekt so groß wird wie das Bild selbst.</translation>
    </message>
    <message>
        <source>Load Image File </source>
        <translation>Bilddatei laden</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Fehler beim Laden der Datei!</translation>
    </message>
</context>
<context>
    <name>TGMultiLineBaseLabel</name>
    <message>
        <source>&lt;blank&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>TGSymbolLabel</name>
    <message>
        <source>Symbol Selector</source>
        <translation>Symbolauswahl</translation>
    </message>
</context>
<context>
    <name>TGetLabelText</name>
    <message>
        <source>Enter Text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Type the text this object shows.</source>
        <translation>Geben Sie den Text ein, den dieses Objekt zeigt.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TGetSymbol</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Shows the font the symbols are drawn in. Click here to choose another font, its size, style and colour.</source>
        <translation>Zeigt die Schrift, in der die Symbole gezeichnet werden. Klicken Sie hier, um eine andere Schrift, ihre Größe, ihren Stil und ihre Farbe zu wählen.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Click the symbol you want, then click Ok.</source>
        <translation>Klicken Sie auf das gewünschte Symbol und dann auf OK.</translation>
    </message>
    <message>
        <source>Symbol Selector</source>
        <translation>Symbolauswahl</translation>
    </message>
    <message>
        <source>Italic </source>
        <translation>Kursiv </translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>Fett </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Selection tool</source>
        <translation>Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>Click here to use the pointer tool, for selecting and moving objects on the envelope</source>
        <translation>Klicken Sie hier, um mit dem Zeiger Objekte auf dem Umschlag auszuwählen und zu verschieben</translation>
    </message>
    <message>
        <source>Single line text tool</source>
        <translation>Werkzeug für einzeiligen Text</translation>
    </message>
    <message>
        <source>Click here to draw a single-line text object on the envelope</source>
        <translation>Klicken Sie hier, um ein einzeiliges Textobjekt auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Multi-line text tool</source>
        <translation>Werkzeug für mehrzeiligen Text</translation>
    </message>
    <message>
        <source>Click here to draw a multi-line text object on the envelope</source>
        <translation>Klicken Sie hier, um ein mehrzeiliges Textobjekt auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Symbol tool</source>
        <translation>Symbolwerkzeug</translation>
    </message>
    <message>
        <source>Click here to draw a symbol (one character of a symbol font) on the envelope</source>
        <translation>Klicken Sie hier, um ein Symbol (ein Zeichen einer Symbolschrift) auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>Click here to draw a rectangle object on the envelope</source>
        <translation>Klicken Sie hier, um ein Rechteck auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Ellipsenwerkzeug</translation>
    </message>
    <message>
        <source>Click here to draw an ellipse (circular) object on the envelope</source>
        <translation>Klicken Sie hier, um eine Ellipse (oder einen Kreis) auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Round Rectangle tool</source>
        <translation>Werkzeug für abgerundete Rechtecke</translation>
    </message>
    <message>
        <source>Click here to draw a rounded rectangle object on the envelope</source>
        <translation>Klicken Sie hier, um ein abgerundetes Rechteck auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Vertical line tool</source>
        <translation>Werkzeug für senkrechte Linien</translation>
    </message>
    <message>
        <source>Click here to draw a vertical line</source>
        <translation>Klicken Sie hier, um eine senkrechte Linie zu zeichnen</translation>
    </message>
    <message>
        <source>Horizontal line tool</source>
        <translation>Werkzeug für waagerechte Linien</translation>
    </message>
    <message>
        <source>Click here to draw a horizontal line</source>
        <translation>Klicken Sie hier, um eine waagerechte Linie zu zeichnen</translation>
    </message>
    <message>
        <source>Up-sloping line tool</source>
        <translation>Werkzeug für ansteigende Linien</translation>
    </message>
    <message>
        <source>Click here to draw an up-sloping line</source>
        <translation>Klicken Sie hier, um eine ansteigende Linie zu zeichnen</translation>
    </message>
    <message>
        <source>Down-sloping line tool</source>
        <translation>Werkzeug für abfallende Linien</translation>
    </message>
    <message>
        <source>Click here to draw a down-sloping line</source>
        <translation>Klicken Sie hier, um eine abfallende Linie zu zeichnen</translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation>ClipArt-Werkzeug</translation>
    </message>
    <message>
        <source>Click here to draw an image (clip art) object on the envelope</source>
        <translation>Klicken Sie hier, um ein Bild (ClipArt) auf den Umschlag zu zeichnen</translation>
    </message>
    <message>
        <source>Press plus (+) or minus (-) to 
increase or decrease the zoom percentage</source>
        <translation>Drücken Sie Plus (+) oder Minus (-), um
die Vergrößerung zu erhöhen oder zu verringern</translation>
    </message>
    <message>
        <source>Press plus (+) or minus (-) to increase or decrease the zoom view percentage.

NOTE: WYSIWYG Accuracy is best at 100%</source>
        <translation>Drücken Sie Plus (+) oder Minus (-), um die Vergrößerung der Ansicht zu erhöhen oder zu verringern.

HINWEIS: Bei 100 % entspricht die Anzeige am genauesten dem Druck</translation>
    </message>
    <message>
        <source>Show current printer &apos;s &quot;unprintable&apos; 
areas (shown as red dotted line)</source>
        <translation>Nicht bedruckbare Bereiche des aktuellen
Druckers zeigen (rot gepunktete Linie)</translation>
    </message>
    <message>
        <source>Click here to toggle showing the current printer &quot;unprintable&quot; areas (shown as red dotted line).  Only the areas inside the red dotted line are printed by your printer.</source>
        <translation>Klicken Sie hier, um die nicht bedruckbaren Bereiche des aktuellen Druckers ein- oder auszublenden (rot gepunktete Linie). Ihr Drucker bedruckt nur die Flächen innerhalb der rot gepunkteten Linie.</translation>
    </message>
    <message>
        <source>Stampwell</source>
        <translation>Stampwell</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>The envelope, true to scale. Click an object to select it; the arrow keys move the selection.</source>
        <translation>Der Umschlag in wahrer Größe. Klicken Sie auf ein Objekt, um es auszuwählen; die Pfeiltasten verschieben die Auswahl.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Change Envelope Size</source>
        <translation>Umschlagfor&amp;mat ändern</translation>
    </message>
    <message>
        <source>&amp;Warn if Envelope Size Not Supported</source>
        <translation>&amp;Warnen, wenn das Umschlagformat nicht unterstützt wird</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>C&amp;ancel Changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>V&amp;orschau</translation>
    </message>
    <message>
        <source>&amp;Merge Print…</source>
        <translation>Se&amp;riendruck…</translation>
    </message>
    <message>
        <source>Print Se&amp;tup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Ca&amp;librate Printer…</source>
        <translation>Drucker &amp;kalibrieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Stampwell</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Tipps anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Check here to show the grid</source>
        <translation>Kreuzen Sie dies an, um das Raster anzuzeigen</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Click here to have objects snap to the grid when moved with the mouse</source>
        <translation>Klicken Sie hier, damit Objekte beim Verschieben mit der Maus am Raster einrasten</translation>
    </message>
    <message>
        <source>Print the envelope</source>
        <translation>Umschlag drucken</translation>
    </message>
    <message>
        <source>Click here to print the envelope</source>
        <translation>Klicken Sie hier, um den Umschlag zu drucken</translation>
    </message>
    <message>
        <source>Stampwell - </source>
        <translation>Stampwell – </translation>
    </message>
    <message>
        <source>No web browser could be started to show our website.

Its address is %1 - you can copy it from here into a browser.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um unsere Website zu zeigen.

Ihre Adresse ist %1 – Sie können sie von hier in einen Browser kopieren.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lone</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Stampwell File (*.SW *.sw)</source>
        <translation>Stampwell-Datei (*.SW *.sw)</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>A new envelope has been created.

To change the contents of the Mailing Address or 
Return Address objects, right-click the object with
the mouse and select Text from the menu.

To change the envelope size, select Change Envelope
Size from the File menu.</source>
        <translation>Ein neuer Umschlag wurde erstellt.

Um den Inhalt der Empfänger- oder Absenderadresse
zu ändern, klicken Sie mit der rechten Maustaste auf
das Objekt und wählen im Menü „Text“.

Um das Umschlagformat zu ändern, wählen Sie
„Umschlagformat ändern“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Unable to save </source>
        <translation>Speichern nicht möglich: </translation>
    </message>
    <message>
        <source>Open Envelope File</source>
        <translation>Umschlagdatei öffnen</translation>
    </message>
    <message>
        <source>Must be a Stampwell file (*.SW)</source>
        <translation>Muss eine Stampwell-Datei sein (*.SW)</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>File </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> no longer exists</source>
        <translation> ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Öffnen nicht möglich: </translation>
    </message>
    <message>
        <source>. Possibly corrupted, possibly not a Stampwell file</source>
        <translation>. Die Datei ist vielleicht beschädigt oder keine Stampwell-Datei</translation>
    </message>
    <message>
        <source>Save Envelope File</source>
        <translation>Umschlagdatei speichern</translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation>Alle Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>VERWERFEN</translation>
    </message>
    <message>
        <source>No printers and/or no default printer found.
Print related action cannot continue.</source>
        <translation>Keine Drucker und/oder kein Standarddrucker gefunden.
Der Druckvorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Print Envelope</source>
        <translation>Umschlag drucken</translation>
    </message>
    <message>
        <source>Preview Envelope</source>
        <translation>Umschlagvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Stampwell calibration page, %1</source>
        <translation>Stampwell-Kalibrierseite, %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>zoom percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Insert Intelligent Mail &amp;Barcode…</source>
        <translation>Intelligent-Mail-&amp;Barcode einfügen…</translation>
    </message>
    <message>
        <source>Insert Barcode</source>
        <translation>Barcode einfügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Postal Guides</source>
        <translation>&amp;Postzonen anzeigen</translation>
    </message>
    <message>
        <source>No envelope is open.</source>
        <translation>Es ist kein Umschlag geöffnet.</translation>
    </message>
    <message>
        <source>Shows where the post reads the address (the dashed blue frame) and the barcode clear zone (hatched); they are never printed.</source>
        <translation>Zeigt, wo die Post die Adresse liest (der blau gestrichelte Rahmen), und die Barcodezone (schraffiert); beides wird nie gedruckt.</translation>
    </message>
</context>
<context>
    <name>TMergeDialog</name>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt)</source>
        <translation>Adresslisten (*.csv *.tsv *.vcf *.txt)</translation>
    </message>
    <message>
        <source>Paste Addresses</source>
        <translation>Adressen einfügen</translation>
    </message>
    <message>
        <source>Addresses, separated by blank lines:</source>
        <translation>Adressen, durch Leerzeilen getrennt:</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Paste or type the addresses here, a blank line between two</source>
        <translation>Fügen Sie die Adressen hier ein oder tippen Sie sie ein, zwischen zweien je eine Leerzeile</translation>
    </message>
    <message>
        <source>Merge Print</source>
        <translation>Seriendruck</translation>
    </message>
    <message>
        <source>Address list:</source>
        <translation>Adressliste:</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>The address list the envelopes are made from</source>
        <translation>Die Adressliste, aus der die Umschläge entstehen</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Liste öffnen…</translation>
    </message>
    <message>
        <source>Click here to read the addresses from a file: CSV (.csv, .tsv), vCard (.vcf) or plain text (.txt)</source>
        <translation>Klicken Sie hier, um die Adressen aus einer Datei zu lesen: CSV (.csv, .tsv), vCard (.vcf) oder reiner Text (.txt)</translation>
    </message>
    <message>
        <source>Paste Addresses…</source>
        <translation>Adressen einfügen…</translation>
    </message>
    <message>
        <source>Click here to paste addresses copied from elsewhere, one after another with a blank line between them</source>
        <translation>Klicken Sie hier, um anderswo kopierte Adressen einzufügen, eine nach der anderen mit einer Leerzeile dazwischen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click here to stop reading the address list; the list shown before stays</source>
        <translation>Klicken Sie hier, um das Lesen der Adressliste abzubrechen; die zuvor gezeigte Liste bleibt</translation>
    </message>
    <message>
        <source>Entries skipped</source>
        <translation>Übersprungene Einträge</translation>
    </message>
    <message>
        <source>The entries of the list that make no envelope, and why</source>
        <translation>Die Einträge der Liste, aus denen kein Umschlag wird, und warum</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type here to show only the records holding this text; the ticks stay as they are</source>
        <translation>Tippen Sie hier, um nur die Datensätze mit diesem Text zu zeigen; die Häkchen bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <source>Use {Address}</source>
        <translation>{Address} verwenden</translation>
    </message>
    <message>
        <source>Click here to make the mailing address the whole address of each record</source>
        <translation>Klicken Sie hier, damit die Empfängeradresse die ganze Adresse jedes Datensatzes wird</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Click here to show the previous chosen record on the envelope</source>
        <translation>Klicken Sie hier, um den vorigen gewählten Datensatz auf dem Umschlag zu zeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Click here to show the next chosen record on the envelope</source>
        <translation>Klicken Sie hier, um den nächsten gewählten Datensatz auf dem Umschlag zu zeigen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Click here to preview an envelope for each chosen record</source>
        <translation>Klicken Sie hier, um für jeden gewählten Datensatz einen Umschlag in der Vorschau zu sehen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Click here to print an envelope for each chosen record, as one print job</source>
        <translation>Klicken Sie hier, um für jeden gewählten Datensatz einen Umschlag zu drucken, alle in einem Druckauftrag</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Click here to save a PDF file with a page for each chosen record</source>
        <translation>Klicken Sie hier, um eine PDF-Datei mit einer Seite für jeden gewählten Datensatz zu speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click to bring up help on merge printing</source>
        <translation>Klicken Sie hier, um die Hilfe zum Seriendruck aufzurufen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Click here to close the window; the envelope shows its fields again</source>
        <translation>Klicken Sie hier, um das Fenster zu schließen; der Umschlag zeigt wieder seine Felder</translation>
    </message>
    <message>
        <source>Open Address List</source>
        <translation>Adressliste öffnen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Reading %1: %2 % (%3 records)</source>
        <translation>%1 wird gelesen: %2 % (%3 Datensätze)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Der eingefügte Text</translation>
    </message>
    <message>
        <source>Pasted addresses</source>
        <translation>Eingefügte Adressen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Entries skipped: %1</source>
        <translation>Übersprungene Einträge: %1</translation>
    </message>
    <message>
        <source>No address list</source>
        <translation>Keine Adressliste</translation>
    </message>
    <message>
        <source>%1 of %2 records chosen</source>
        <translation>%1 von %2 Datensätzen gewählt</translation>
    </message>
    <message>
        <source>No record shown</source>
        <translation>Kein Datensatz angezeigt</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Datensatz %1 von %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The records of the address list; an envelope is made for each ticked one. Click a record to see it on the envelope</source>
        <translation>Die Datensätze der Adressliste; für jeden abgehakten entsteht ein Umschlag. Klicken Sie auf einen Datensatz, um ihn auf dem Umschlag zu sehen</translation>
    </message>
    <message>
        <source>The fields of the address list; Insert Field puts the chosen one into the text object named in Into</source>
        <translation>Die Felder der Adressliste; „Feld einfügen“ setzt das gewählte in das unter „In“ genannte Textobjekt</translation>
    </message>
    <message>
        <source>&amp;Into:</source>
        <translation>&amp;In:</translation>
    </message>
    <message>
        <source>Text object</source>
        <translation>Textobjekt</translation>
    </message>
    <message>
        <source>The text object Insert Field puts the field into; choosing one here selects it on the envelope</source>
        <translation>Das Textobjekt, in das „Feld einfügen“ das Feld setzt; eine Wahl hier wählt es auf dem Umschlag aus</translation>
    </message>
    <message>
        <source>Click here to add the field chosen in the list to the text object named in Into</source>
        <translation>Klicken Sie hier, um das in der Liste gewählte Feld in das unter „In“ genannte Textobjekt einzufügen</translation>
    </message>
    <message>
        <source>Record %1 of %2 (not chosen)</source>
        <translation>Datensatz %1 von %2 (nicht gewählt)</translation>
    </message>
    <message>
        <source>(empty text)</source>
        <translation>(leerer Text)</translation>
    </message>
    <message>
        <source>(empty lines)</source>
        <translation>(leere Zeilen)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>TMultiLineTextEditor</name>
    <message>
        <source>Lines of text</source>
        <translation>Textzeilen</translation>
    </message>
    <message>
        <source>Type the lines of text this object shows. Press Enter to start a new line. The text can be at most %1 characters long.</source>
        <translation>Geben Sie die Textzeilen ein, die dieses Objekt zeigt. Mit der Eingabetaste beginnen Sie eine neue Zeile. Der Text darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Multi-line Text Editor</source>
        <translation>Editor für mehrzeiligen Text</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Label Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to close the preview</source>
        <translation>Klicken Sie hier, um die Vorschau zu schließen</translation>
    </message>
    <message>
        <source>Click to zoom in</source>
        <translation>Klicken Sie hier, um zu vergrößern</translation>
    </message>
    <message>
        <source>Click to zoom out</source>
        <translation>Klicken Sie hier, um zu verkleinern</translation>
    </message>
    <message>
        <source>Click to fit the page width into the window</source>
        <translation>Klicken Sie hier, um die Seitenbreite an das Fenster anzupassen</translation>
    </message>
    <message>
        <source>Click to fit the whole page into the window</source>
        <translation>Klicken Sie hier, um die ganze Seite an das Fenster anzupassen</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Click to show the page at its true size</source>
        <translation>Klicken Sie hier, um die Seite in wahrer Größe zu zeigen</translation>
    </message>
    <message>
        <source>Click to show the first page</source>
        <translation>Klicken Sie hier, um die erste Seite zu zeigen</translation>
    </message>
    <message>
        <source>Click to show the previous page</source>
        <translation>Klicken Sie hier, um die vorige Seite zu zeigen</translation>
    </message>
    <message>
        <source>Click to show the next page</source>
        <translation>Klicken Sie hier, um die nächste Seite zu zeigen</translation>
    </message>
    <message>
        <source>Click to show the last page</source>
        <translation>Klicken Sie hier, um die letzte Seite zu zeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Preview Page %1 of %2 ( %3% )</source>
        <translation>Vorschau Seite %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Klicken Sie hier, um die Hilfe zum Programm aufzurufen</translation>
    </message>
</context>
<context>
    <name>TPrintStatus</name>
    <message>
        <source>Print Status Screen</source>
        <translation>Druckstatus</translation>
    </message>
    <message>
        <source>Printing Status</source>
        <translation>Druckstatus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing Page %p</source>
        <translation>Seite %p wird gedruckt</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Seite %p wird gedruckt</translation>
    </message>
    <message>
        <source>Print Status</source>
        <translation>Druckstatus</translation>
    </message>
    <message>
        <source>Preview Status</source>
        <translation>Vorschaustatus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source><byte value="xd"/>Envelope Print Canceled!</source>
        <translation><byte value="xd"/>Druck des Umschlags abgebrochen!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Envelope Preview Canceled!</source>
        <translation><byte value="xd"/>Umschlagvorschau abgebrochen!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Preview Stopped!</source>
        <translation><byte value="xd"/>Vorschau angehalten!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Envelope Print Completed!</source>
        <translation><byte value="xd"/>Druck des Umschlags abgeschlossen!</translation>
    </message>
    <message>
        <source>The envelope could not be printed.</source>
        <translation>Der Umschlag konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Printing Page %p<byte value="xd"/>%0<byte value="xd"/>%1</source>
        <translation>Seite %p wird gedruckt<byte value="xd"/>%0<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Printing page %p of %1</source>
        <translation>Seite %p von %1 wird gedruckt</translation>
    </message>
    <message>
        <source>Preparing page %p of %1</source>
        <translation>Seite %p von %1 wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>TReportFiler</name>
    <message>
        <source>There is no stream to record the page in.</source>
        <translation>Es gibt keinen Datenstrom, in den die Seite aufgezeichnet werden kann.</translation>
    </message>
    <message>
        <source>The page could not be recorded.</source>
        <translation>Die Seite konnte nicht aufgezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Es gibt keinen Drucker, auf dem gedruckt werden kann.</translation>
    </message>
    <message>
        <source>The pages could not be made into a document.</source>
        <translation>Aus den Seiten konnte kein Dokument erstellt werden.</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>%1-bit version</source>
        <translation>%1-Bit-Version</translation>
    </message>
    <message>
        <source>About Stampwell</source>
        <translation>Über Stampwell</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Design and print envelopes: addresses, text, symbols, clip art, shapes and lines, true to scale.</source>
        <translation>Umschläge gestalten und drucken: Adressen, Text, Symbole, ClipArts, Formen und Linien, in wahrer Größe.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to close this window.</source>
        <translation>Klicken Sie hier, um dieses Fenster zu schließen.</translation>
    </message>
</context>
<context>
    <name>TextObject</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>%1, card %2</source>
        <translation>%1, Karte %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: no address</source>
        <translation>%1: keine Adresse</translation>
    </message>
    <message>
        <source>%1: unknown character set %2, read as the file&apos;s own text</source>
        <translation>%1: unbekannter Zeichensatz %2, in der Kodierung der Datei gelesen</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Was ist das?</translation>
    </message>
</context>
<context>
    <name>WhatsThisPopup</name>
    <message>
        <source>Click here or press F1 for more...</source>
        <translation>Klicken Sie hier oder drücken Sie F1 für mehr…</translation>
    </message>
</context>
<context>
    <name>ZoomSpinner</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
</context>
</TS>
