<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>(neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>(ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>cannot open the display</source>
        <translation>impossible d’ouvrir l’affichage</translation>
    </message>
</context>
<context>
    <name>AtomicFileWriter</name>
    <message>
        <source>Unsupported open mode</source>
        <translation>Mode d’ouverture non pris en charge</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the same file as the input %1</source>
        <translation>le même fichier que l’entrée %1</translation>
    </message>
    <message>
        <source>a FIFO that nothing reads</source>
        <translation>une FIFO que rien ne lit</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Fichier non ouvert</translation>
    </message>
</context>
<context>
    <name>BatchCommands</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n’existe pas</translation>
    </message>
    <message>
        <source>Unable to open %1. Possibly corrupted, possibly not a Stampwell file</source>
        <translation>Impossible d’ouvrir %1. Le fichier est peut-être endommagé ou n’est pas un fichier Stampwell</translation>
    </message>
    <message>
        <source>Unable to save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large (%1 bytes)</source>
        <translation>trop volumineux (%1 octets)</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate Printer</source>
        <translation>Calibrer l’imprimante</translation>
    </message>
    <message>
        <source>Measure on the printed envelope, in millimetres, from its edges to the centre of each crosshair:</source>
        <translation>Mesurez sur l’enveloppe imprimée, en millimètres, la distance de ses bords au centre de chaque mire&#xa0;:</translation>
    </message>
    <message>
        <source>Crosshair A:</source>
        <translation>Mire A&#xa0;:</translation>
    </message>
    <message>
        <source>from the left edge</source>
        <translation>du bord gauche</translation>
    </message>
    <message>
        <source>Crosshair A from the left edge</source>
        <translation>Mire A depuis le bord gauche</translation>
    </message>
    <message>
        <source>The distance you measured from the envelope&apos;s left edge to crosshair A</source>
        <translation>La distance que vous avez mesurée du bord gauche de l’enveloppe à la mire A</translation>
    </message>
    <message>
        <source>from the top edge</source>
        <translation>du bord supérieur</translation>
    </message>
    <message>
        <source>Crosshair A from the top edge</source>
        <translation>Mire A depuis le bord supérieur</translation>
    </message>
    <message>
        <source>The distance you measured from the envelope&apos;s top edge to crosshair A</source>
        <translation>La distance que vous avez mesurée du bord supérieur de l’enveloppe à la mire A</translation>
    </message>
    <message>
        <source>Crosshair B:</source>
        <translation>Mire B&#xa0;:</translation>
    </message>
    <message>
        <source>from the right edge</source>
        <translation>du bord droit</translation>
    </message>
    <message>
        <source>Crosshair B from the right edge</source>
        <translation>Mire B depuis le bord droit</translation>
    </message>
    <message>
        <source>Optional: the distance from the envelope&apos;s right edge to crosshair B, to check whether the printer scales the page</source>
        <translation>Facultatif&#xa0;: la distance du bord droit de l’enveloppe à la mire B, pour vérifier si l’imprimante met la page à l’échelle</translation>
    </message>
    <message>
        <source>from the bottom edge</source>
        <translation>du bord inférieur</translation>
    </message>
    <message>
        <source>Crosshair B from the bottom edge</source>
        <translation>Mire B depuis le bord inférieur</translation>
    </message>
    <message>
        <source>Optional: the distance from the envelope&apos;s bottom edge to crosshair B, to check whether the printer scales the page</source>
        <translation>Facultatif&#xa0;: la distance du bord inférieur de l’enveloppe à la mire B, pour vérifier si l’imprimante met la page à l’échelle</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to store the calibration for this printer, tray and size</source>
        <translation>Cliquez pour enregistrer le calibrage pour cette imprimante, ce bac et ce format</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to close without storing anything</source>
        <translation>Cliquez pour fermer sans rien enregistrer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Click to preview the envelope as it prints with this calibration</source>
        <translation>Cliquez pour afficher l’aperçu de l’enveloppe telle qu’elle s’imprime avec ce calibrage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Click to clear the calibration stored for this printer, tray and size</source>
        <translation>Cliquez pour effacer le calibrage enregistré pour cette imprimante, ce bac et ce format</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click to bring up help on calibrating a printer</source>
        <translation>Cliquez pour afficher l’aide sur le calibrage d’une imprimante</translation>
    </message>
    <message>
        <source>Printer: %1    Tray: %2    Size: %3</source>
        <translation>Imprimante&#xa0;: %1    Bac&#xa0;: %2    Format&#xa0;: %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Correction: %1</source>
        <translation>Correction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stored on OK: %1</source>
        <translation>Enregistré avec OK&#xa0;: %1</translation>
    </message>
    <message>
        <source>The calibration would be more than %1 mm to a side: measure again.</source>
        <translation>Le calibrage dépasserait %1 mm d’un côté&#xa0;: mesurez à nouveau.</translation>
    </message>
    <message>
        <source>Measure crosshair B too to check whether the printer scales the page.</source>
        <translation>Mesurez aussi la mire B pour vérifier si l’imprimante met la page à l’échelle.</translation>
    </message>
    <message>
        <source>The printer does not scale the page.</source>
        <translation>L’imprimante ne met pas la page à l’échelle.</translation>
    </message>
    <message>
        <source>The printer scales the page to %1 % across and %2 % down; turn off fit-to-page in the printer&apos;s settings.</source>
        <translation>L’imprimante met la page à %1 % en largeur et à %2 % en hauteur&#xa0;; désactivez l’ajustement à la page dans les réglages de l’imprimante.</translation>
    </message>
    <message>
        <source>The measurements ask for a calibration of more than %1 mm to a side, which is a measuring mistake rather than a printer&apos;s shift. Measure crosshair A again from the envelope&apos;s edges.</source>
        <translation>Les mesures demandent un calibrage de plus de %1 mm d’un côté, ce qui relève d’une erreur de mesure plutôt que d’un décalage de l’imprimante. Mesurez à nouveau la mire A depuis les bords de l’enveloppe.</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>A: %1 mm from left, %2 mm from top</source>
        <translation>A&#xa0;: %1 mm de la gauche, %2 mm du haut</translation>
    </message>
    <message>
        <source>B: %1 mm from right, %2 mm from bottom</source>
        <translation>B&#xa0;: %1 mm de la droite, %2 mm du bas</translation>
    </message>
    <message>
        <source>Measure from the envelope&apos;s edges to the centre of each crosshair.</source>
        <translation>Mesurez depuis les bords de l’enveloppe jusqu’au centre de chaque mire.</translation>
    </message>
</context>
<context>
    <name>CheckSummary</name>
    <message>
        <source>Envelope check: no findings</source>
        <translation>Vérification de l’enveloppe&#xa0;: aucun constat</translation>
    </message>
    <message>
        <source>Envelope check: 1 finding</source>
        <translation>Vérification de l’enveloppe&#xa0;: 1 constat</translation>
    </message>
    <message>
        <source>Envelope check: %1 findings</source>
        <translation>Vérification de l’enveloppe&#xa0;: %1 constats</translation>
    </message>
    <message>
        <source>1 record has findings</source>
        <translation>1 enregistrement présente des constats</translation>
    </message>
    <message>
        <source>%1 records have findings</source>
        <translation>%1 enregistrements présentent des constats</translation>
    </message>
    <message>
        <source>%1; the first %2:</source>
        <translation>%1&#xa0;; les %2 premiers&#xa0;:</translation>
    </message>
    <message>
        <source>Record %1:</source>
        <translation>Enregistrement %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>%1, line %2: a quoted field must end at a delimiter or the end of the line</source>
        <translation>%1, ligne %2&#xa0;: un champ entre guillemets doit se terminer sur un séparateur ou en fin de ligne</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is never closed</source>
        <translation>%1, ligne %2&#xa0;: un champ entre guillemets n’est jamais fermé</translation>
    </message>
    <message>
        <source>%1, line %2: %3 of %4 values</source>
        <translation>%1, ligne %2&#xa0;: %3 valeurs sur %4</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields where the header has %4</source>
        <translation>%1, ligne %2&#xa0;: %3 champs alors que l’en-tête en compte %4</translation>
    </message>
    <message>
        <source>%1, line %2: no address</source>
        <translation>%1, ligne %2&#xa0;: aucune adresse</translation>
    </message>
</context>
<context>
    <name>CupsDestinations</name>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 po</translation>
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
        <translation>La connexion au serveur d’impression a été perdue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The print server does not answer.</source>
        <translation>Le serveur d’impression ne répond pas.</translation>
    </message>
</context>
<context>
    <name>CustomEnvelopeSizeDialog</name>
    <message>
        <source>The envelope&apos;s width, its side across</source>
        <translation>La largeur de l’enveloppe, son côté horizontal</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>The envelope&apos;s height, its side down</source>
        <translation>La hauteur de l’enveloppe, son côté vertical</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>The unit the width and height are in

(note: this will be saved between sessions)</source>
        <translation>L’unité de la largeur et de la hauteur

(remarque&#xa0;: ce réglage est conservé d’une session à l’autre)</translation>
    </message>
    <message>
        <source>&amp;Recent custom sizes</source>
        <translation>&amp;Formats récents</translation>
    </message>
    <message>
        <source>Click a size entered before to use it again; double-click to accept it</source>
        <translation>Cliquez sur un format saisi auparavant pour le réutiliser&#xa0;; double-cliquez pour l’accepter</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to accept this size</source>
        <translation>Cliquez pour accepter ce format</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to cancel and return to the envelope sizes</source>
        <translation>Cliquez pour annuler et revenir aux formats d’enveloppe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click to bring up help on custom envelope sizes</source>
        <translation>Cliquez pour afficher l’aide sur les formats d’enveloppe personnalisés</translation>
    </message>
    <message>
        <source>Click here, then click any part of this window to find out what it does.</source>
        <translation>Cliquez ici, puis sur n’importe quelle partie de cette fenêtre pour savoir à quoi elle sert.</translation>
    </message>
    <message>
        <source>Context help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>Custom Envelope Size</source>
        <translation>Format d’enveloppe personnalisé</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
    <message>
        <source>The width and the height must each be a number from %1 to %2 inches (%3 to %4 mm).</source>
        <translation>La largeur et la hauteur doivent chacune être un nombre de %1 à %2 pouces (%3 à %4 mm).</translation>
    </message>
</context>
<context>
    <name>DesignMerge</name>
    <message>
        <source>The address list has no field named %1</source>
        <translation>La liste d’adresses n’a aucun champ nommé %1</translation>
    </message>
</context>
<context>
    <name>DialogButtonStrip</name>
    <message>
        <source>Context help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>Click here, then click any part of this window to find out what it does.</source>
        <translation>Cliquez ici, puis sur n’importe quelle partie de cette fenêtre pour savoir à quoi elle sert.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to accept your changes and close this window.</source>
        <translation>Cliquez ici pour valider vos modifications et fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click here to close this window without making any changes.</source>
        <translation>Cliquez ici pour fermer cette fenêtre sans rien modifier.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click here to read about this window in the help.</source>
        <translation>Cliquez ici pour lire l’aide sur cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>EnvelopeCheck</name>
    <message>
        <source>The mailing address</source>
        <translation>L’adresse du destinataire</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode</source>
        <translation>Le code-barres Intelligent Mail</translation>
    </message>
    <message>
        <source>The text %1</source>
        <translation>Le texte %1</translation>
    </message>
    <message>
        <source>An empty text</source>
        <translation>Un texte vide</translation>
    </message>
    <message>
        <source>A rectangle</source>
        <translation>Un rectangle</translation>
    </message>
    <message>
        <source>A rounded rectangle</source>
        <translation>Un rectangle arrondi</translation>
    </message>
    <message>
        <source>An ellipse</source>
        <translation>Une ellipse</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Un trait</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Une image</translation>
    </message>
    <message>
        <source>A symbol</source>
        <translation>Un symbole</translation>
    </message>
    <message>
        <source>An object</source>
        <translation>Un objet</translation>
    </message>
    <message>
        <source>the post reads addresses from 5/8 in to 2 3/4 in above it.</source>
        <translation>la poste lit les adresses de 5/8 po à 2 3/4 po au-dessus de celui-ci.</translation>
    </message>
    <message>
        <source>the post reads addresses at least 1/2 in from the left and the right edge.</source>
        <translation>la poste lit les adresses à au moins 1/2 po des bords gauche et droit.</translation>
    </message>
    <message>
        <source>The mailing address reaches %1 in from the bottom edge; %2</source>
        <translation>L’adresse du destinataire descend jusqu’à %1 po du bord inférieur&#xa0;; %2</translation>
    </message>
    <message>
        <source>The mailing address starts %1 in above the bottom edge; %2</source>
        <translation>L’adresse du destinataire commence à %1 po au-dessus du bord inférieur&#xa0;; %2</translation>
    </message>
    <message>
        <source>The mailing address starts %1 in from the left edge; %2</source>
        <translation>L’adresse du destinataire commence à %1 po du bord gauche&#xa0;; %2</translation>
    </message>
    <message>
        <source>The mailing address reaches %1 in from the right edge; %2</source>
        <translation>L’adresse du destinataire s’étend jusqu’à %1 po du bord droit&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 reaches %2 in above the bottom edge and %3 in from the right edge, into the barcode clear zone: the bottom 5/8 in of the rightmost 4 3/4 in holds nothing but a postal barcode.</source>
        <translation>%1 atteint %2 po au-dessus du bord inférieur et %3 po du bord droit, dans la zone réservée au code-barres&#xa0;: les 5/8 po du bas sur les 4 3/4 po de droite ne portent qu’un code-barres postal.</translation>
    </message>
    <message>
        <source>The mailing address is set in %1 pt type; the post reads addresses in type of 8 pt or larger.</source>
        <translation>L’adresse du destinataire est composée en %1 pt&#xa0;; la poste lit les adresses à partir de 8 pt.</translation>
    </message>
    <message>
        <source>%1 lies where the post looks for the address and is turned %2°; the post reads address lines parallel to the bottom edge only.</source>
        <translation>%1 se trouve là où la poste cherche l’adresse, avec une rotation de %2°&#xa0;; la poste ne lit que les lignes d’adresse parallèles au bord inférieur.</translation>
    </message>
    <message>
        <source>%1 reaches %2 in below the mailing address&apos;s last line, inside the read area; the post wants nothing printed below the address there.</source>
        <translation>%1 descend à %2 po sous la dernière ligne de l’adresse du destinataire, dans la zone de lecture&#xa0;; la poste n’y veut rien d’imprimé sous l’adresse.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>top</source>
        <translation>supérieur</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>inférieur</translation>
    </message>
    <message>
        <source>%1 reaches %2 in past the envelope&apos;s %3 edge; it is cut off when printed on envelope-sized paper.</source>
        <translation>%1 dépasse de %2 po le bord %3 de l’enveloppe&#xa0;; la partie qui dépasse est coupée à l’impression sur un papier au format de l’enveloppe.</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode %1 cannot be printed. %2</source>
        <translation>Le code-barres Intelligent Mail %1 ne peut pas être imprimé. %2</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode&apos;s leftmost bar lies %1 in from the right edge; the post wants it 3 1/2 in to 4 1/4 in from it.</source>
        <translation>La barre la plus à gauche du code-barres Intelligent Mail se trouve à %1 po du bord droit&#xa0;; la poste la veut entre 3 1/2 et 4 1/4 po de celui-ci.</translation>
    </message>
    <message>
        <source>The Intelligent Mail barcode reaches %1 in above the bottom edge and %2 in from the right edge, outside the barcode clear zone (the bottom 5/8 in of the rightmost 4 3/4 in).</source>
        <translation>Le code-barres Intelligent Mail atteint %1 po au-dessus du bord inférieur et %2 po du bord droit, hors de la zone réservée au code-barres (les 5/8 po du bas sur les 4 3/4 po de droite).</translation>
    </message>
</context>
<context>
    <name>EnvelopeJob</name>
    <message>
        <source>The barcode %1 of record %2 cannot print: %3</source>
        <translation>Le code-barres %1 de l’enregistrement %2 ne peut pas être imprimé&#xa0;: %3</translation>
    </message>
    <message>
        <source>The barcode %1 cannot print: %2</source>
        <translation>Le code-barres %1 ne peut pas être imprimé&#xa0;: %2</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Custom size…</source>
        <translation>Format personnalisé…</translation>
    </message>
    <message>
        <source>(%1 × %2 in)</source>
        <translation>(%1 × %2 po)</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Cliquez pour afficher l’aide du programme</translation>
    </message>
</context>
<context>
    <name>EnvelopeSizes</name>
    <message>
        <source>Envelope #9 3 7/8 x 8 7/8 inches</source>
        <translation>Enveloppe nº 9 3 7/8 × 8 7/8 pouces</translation>
    </message>
    <message>
        <source>ENVELOPE #9 3 7/8 X 8 7/8 INCHES</source>
        <translation>ENVELOPPE Nº 9 3 7/8 × 8 7/8 POUCES</translation>
    </message>
    <message>
        <source>Envelope #10 4 1/8 x 9 1/2 inches</source>
        <translation>Enveloppe nº 10 4 1/8 × 9 1/2 pouces</translation>
    </message>
    <message>
        <source>ENVELOPE #10 4 1/8 X 9 1/2 INCHES</source>
        <translation>ENVELOPPE Nº 10 4 1/8 × 9 1/2 POUCES</translation>
    </message>
    <message>
        <source>Envelope #11 4 1/2 x 10 3/8 inches</source>
        <translation>Enveloppe nº 11 4 1/2 × 10 3/8 pouces</translation>
    </message>
    <message>
        <source>ENVELOPE #11 4 1/2 X 10 3/8 INCHES</source>
        <translation>ENVELOPPE Nº 11 4 1/2 × 10 3/8 POUCES</translation>
    </message>
    <message>
        <source>Envelope #12 4 3/4 x 11 inches</source>
        <translation>Enveloppe nº 12 4 3/4 × 11 pouces</translation>
    </message>
    <message>
        <source>ENVELOPE #12 4 3/5 X 11 INCHES</source>
        <translation>ENVELOPPE Nº 12 4 3/4 × 11 POUCES</translation>
    </message>
    <message>
        <source>Envelope #14 5 x 11 1/2 inches</source>
        <translation>Enveloppe nº 14 5 × 11 1/2 pouces</translation>
    </message>
    <message>
        <source>ENVELOPE #14 5 X 11 1/2 INCHES</source>
        <translation>ENVELOPPE Nº 14 5 × 11 1/2 POUCES</translation>
    </message>
    <message>
        <source>Envelope DL 110 x 220 mm</source>
        <translation>Enveloppe DL 110 × 220 mm</translation>
    </message>
    <message>
        <source>ENVELOPE DL 110 X 220 MM</source>
        <translation>ENVELOPPE DL 110 × 220 MM</translation>
    </message>
    <message>
        <source>Envelope C5 162 x 229 mm </source>
        <translation>Enveloppe C5 162 × 229 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C5 162 X 229 MM</source>
        <translation>ENVELOPPE C5 162 × 229 MM</translation>
    </message>
    <message>
        <source>Envelope C4  229 x 324 mm</source>
        <translation>Enveloppe C4 229 × 324 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C4  229 X 324 MM</source>
        <translation>ENVELOPPE C4 229 × 324 MM</translation>
    </message>
    <message>
        <source>Envelope C6  114 x 162 mm</source>
        <translation>Enveloppe C6 114 × 162 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C6  114 X 162 MM</source>
        <translation>ENVELOPPE C6 114 × 162 MM</translation>
    </message>
    <message>
        <source>Envelope C65 114 x 229 mm</source>
        <translation>Enveloppe C6/C5 114 × 229 mm</translation>
    </message>
    <message>
        <source>ENVELOPE C65 114 X 229 MM</source>
        <translation>ENVELOPPE C6/C5 114 × 229 MM</translation>
    </message>
    <message>
        <source>Envelope B4  250 x 353 mm</source>
        <translation>Enveloppe B4 250 × 353 mm</translation>
    </message>
    <message>
        <source>ENVELOPE B4  250 X 353 MM</source>
        <translation>ENVELOPPE B4 250 × 353 MM</translation>
    </message>
    <message>
        <source>Envelope B5  176 x 250 mm</source>
        <translation>Enveloppe B5 176 × 250 mm</translation>
    </message>
    <message>
        <source>ENVELOPE B5  176 X 250 MM</source>
        <translation>ENVELOPPE B5 176 × 250 MM</translation>
    </message>
    <message>
        <source>Envelope B6  176 x 125 mm</source>
        <translation>Enveloppe B6 176 × 125 mm</translation>
    </message>
    <message>
        <source>ENVELOPE B6  176 X 125 MM</source>
        <translation>ENVELOPPE B6 176 × 125 MM</translation>
    </message>
    <message>
        <source>Envelope 110 x 230 mm</source>
        <translation>Enveloppe 110 × 230 mm</translation>
    </message>
    <message>
        <source>ENVELOPE 110 X 230 MM</source>
        <translation>ENVELOPPE 110 × 230 MM</translation>
    </message>
    <message>
        <source>Envelope Monarch 3 7/8 x 7 1/2 inches</source>
        <translation>Enveloppe Monarch 3 7/8 × 7 1/2 pouces</translation>
    </message>
    <message>
        <source>ENVELOPE MONARCH 3 7/8 x 7 1/2 INCHES</source>
        <translation>ENVELOPPE MONARCH 3 7/8 × 7 1/2 POUCES</translation>
    </message>
    <message>
        <source>6 3/4 Envelope 3 5/8 x 6 1/2 inches</source>
        <translation>Enveloppe 6 3/4 3 5/8 × 6 1/2 pouces</translation>
    </message>
    <message>
        <source>6 3/4 ENVELOPE 3 5/8 X 6 1/2 INCHES</source>
        <translation>ENVELOPPE 6 3/4 3 5/8 × 6 1/2 POUCES</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Custom %1 × %2 in</source>
        <translation>Format personnalisé %1 × %2 po</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Search: %1</source>
        <translation>Recherche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stampwell Help</source>
        <translation>Aide de Stampwell</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l’aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>Stampwell Help: %1</source>
        <translation>Aide de Stampwell&#xa0;: %1</translation>
    </message>
    <message>
        <source>Print Help Page</source>
        <translation>Imprimer la page d’aide</translation>
    </message>
    <message>
        <source>No page holds all of these words. Try fewer or other words, or open the &lt;a href=&quot;%1&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Aucune page ne contient tous ces mots. Essayez avec moins de mots ou d’autres mots, ou ouvrez le &lt;a href=&quot;%1&quot;&gt;sommaire&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>IntelligentMail</name>
    <message>
        <source>The barcode may hold only digits, spaces and hyphens; it holds &quot;%1&quot;.</source>
        <translation>Le code-barres ne peut contenir que des chiffres, des espaces et des traits d’union&#xa0;; il contient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The barcode holds no digits: it needs a 20-digit tracking code and a routing code of 0, 5, 9 or 11 digits.</source>
        <translation>Le code-barres ne contient aucun chiffre&#xa0;: il lui faut un code de suivi de 20 chiffres et un code d’acheminement de 0, 5, 9 ou 11 chiffres.</translation>
    </message>
    <message>
        <source>The tracking code needs 20 digits; the barcode holds only %1.</source>
        <translation>Le code de suivi exige 20 chiffres&#xa0;; le code-barres n’en contient que %1.</translation>
    </message>
    <message>
        <source>The routing code (ZIP Code) must have 0, 5, 9 or 11 digits; it has %1.</source>
        <translation>Le code d’acheminement (code ZIP) doit avoir 0, 5, 9 ou 11 chiffres&#xa0;; il en a %1.</translation>
    </message>
    <message>
        <source>The second digit of the barcode identifier must be 0 to 4; it is %1.</source>
        <translation>Le second chiffre de l’identifiant du code-barres doit aller de 0 à 4&#xa0;; c’est %1.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The barcode cannot be encoded: %1</source>
        <translation>Le code-barres ne peut pas être encodé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>IntelligentMailDialog</name>
    <message>
        <source>Insert Intelligent Mail Barcode</source>
        <translation>Insérer un code-barres Intelligent Mail</translation>
    </message>
    <message>
        <source>Barcode identifier</source>
        <translation>Identifiant du code-barres</translation>
    </message>
    <message>
        <source>Two digits the Postal Service assigns for presort information; the second is 0 to 4. Use 00 unless your mail preparer says otherwise.</source>
        <translation>Deux chiffres que le Postal Service attribue pour les informations de pré-tri&#xa0;; le second va de 0 à 4. Utilisez 00, sauf indication contraire de votre prestataire d’envoi.</translation>
    </message>
    <message>
        <source>&amp;Barcode identifier:</source>
        <translation>&amp;Identifiant du code-barres&#xa0;:</translation>
    </message>
    <message>
        <source>Service type</source>
        <translation>Type de service</translation>
    </message>
    <message>
        <source>Three digits for the class of mail and the services asked for, such as 270 for First-Class Mail with address correction.</source>
        <translation>Trois chiffres pour la classe d’envoi et les services demandés, par exemple 270 pour la First-Class Mail avec correction d’adresse.</translation>
    </message>
    <message>
        <source>&amp;Service type:</source>
        <translation>&amp;Type de service&#xa0;:</translation>
    </message>
    <message>
        <source>Mailer identifier</source>
        <translation>Identifiant de l’expéditeur</translation>
    </message>
    <message>
        <source>The number the Postal Service gave you as a mailer: 6 digits, or 9 digits beginning with 9.</source>
        <translation>Le numéro que le Postal Service vous a attribué comme expéditeur&#xa0;: 6 chiffres, ou 9 chiffres commençant par 9.</translation>
    </message>
    <message>
        <source>&amp;Mailer identifier:</source>
        <translation>Identifiant de l’&amp;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Serial &amp;number:</source>
        <translation>&amp;Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Every envelope carries the serial number typed beside.</source>
        <translation>Chaque enveloppe porte le numéro de série saisi à côté.</translation>
    </message>
    <message>
        <source>Serial digits</source>
        <translation>Chiffres du numéro de série</translation>
    </message>
    <message>
        <source>9 digits after a 6-digit mailer identifier, 6 digits after a 9-digit one.</source>
        <translation>9 chiffres après un identifiant d’expéditeur à 6 chiffres, 6 chiffres après un identifiant à 9 chiffres.</translation>
    </message>
    <message>
        <source>N&amp;umber each envelope</source>
        <translation>Numéroter &amp;chaque enveloppe</translation>
    </message>
    <message>
        <source>Number each envelope</source>
        <translation>Numéroter chaque enveloppe</translation>
    </message>
    <message>
        <source>Each envelope of a merge takes its record&apos;s number as its serial, so that every piece is told apart.</source>
        <translation>Chaque enveloppe d’un publipostage prend le numéro de son enregistrement comme numéro de série, pour que chaque envoi se distingue.</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Série&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>No routing code</source>
        <translation>Aucun code d’acheminement</translation>
    </message>
    <message>
        <source>The barcode carries no ZIP Code.</source>
        <translation>Le code-barres ne contient aucun code ZIP.</translation>
    </message>
    <message>
        <source>&amp;ZIP Code:</source>
        <translation>Code &amp;ZIP&#xa0;:</translation>
    </message>
    <message>
        <source>Typed routing code</source>
        <translation>Code d’acheminement saisi</translation>
    </message>
    <message>
        <source>Every envelope carries the ZIP Code typed beside.</source>
        <translation>Chaque enveloppe porte le code ZIP saisi à côté.</translation>
    </message>
    <message>
        <source>ZIP Code digits</source>
        <translation>Chiffres du code ZIP</translation>
    </message>
    <message>
        <source>The delivery address&apos;s ZIP Code: 5 digits, ZIP+4 as 9, or 11 with the delivery point.</source>
        <translation>Le code ZIP de l’adresse de livraison&#xa0;: 5 chiffres, ZIP+4 en 9, ou 11 avec le point de distribution.</translation>
    </message>
    <message>
        <source>&amp;From the field:</source>
        <translation>Depuis le c&amp;hamp&#xa0;:</translation>
    </message>
    <message>
        <source>Routing code from a field</source>
        <translation>Code d’acheminement tiré d’un champ</translation>
    </message>
    <message>
        <source>Each envelope of a merge takes the ZIP Code of its record from the field chosen beside.</source>
        <translation>Chaque enveloppe d’un publipostage prend le code ZIP de son enregistrement dans le champ choisi à côté.</translation>
    </message>
    <message>
        <source>Routing field</source>
        <translation>Champ d’acheminement</translation>
    </message>
    <message>
        <source>The address list&apos;s field that holds the ZIP Code digits.</source>
        <translation>Le champ de la liste d’adresses qui contient les chiffres du code ZIP.</translation>
    </message>
    <message>
        <source>&amp;List…</source>
        <translation>&amp;Liste…</translation>
    </message>
    <message>
        <source>Fields of a list</source>
        <translation>Champs d’une liste</translation>
    </message>
    <message>
        <source>Offers the fields of an address list you choose.</source>
        <translation>Propose les champs d’une liste d’adresses de votre choix.</translation>
    </message>
    <message>
        <source>Routing:</source>
        <translation>Acheminement&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puts the barcode in the envelope&apos;s barcode clear zone.</source>
        <translation>Place le code-barres dans la zone réservée au code-barres de l’enveloppe.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the window without adding a barcode.</source>
        <translation>Ferme la fenêtre sans ajouter de code-barres.</translation>
    </message>
    <message>
        <source>The barcode identifier has 2 digits.</source>
        <translation>L’identifiant du code-barres compte 2 chiffres.</translation>
    </message>
    <message>
        <source>The second digit of the barcode identifier must be 0 to 4.</source>
        <translation>Le second chiffre de l’identifiant du code-barres doit aller de 0 à 4.</translation>
    </message>
    <message>
        <source>The service type has 3 digits.</source>
        <translation>Le type de service compte 3 chiffres.</translation>
    </message>
    <message>
        <source>The mailer identifier has 6 digits, or 9 beginning with 9.</source>
        <translation>L’identifiant de l’expéditeur compte 6 chiffres, ou 9 commençant par 9.</translation>
    </message>
    <message>
        <source>A 9-digit mailer identifier begins with 9.</source>
        <translation>Un identifiant d’expéditeur à 9 chiffres commence par 9.</translation>
    </message>
    <message>
        <source>A 6-digit mailer identifier never begins with 9.</source>
        <translation>Un identifiant d’expéditeur à 6 chiffres ne commence jamais par 9.</translation>
    </message>
    <message>
        <source>After a %1-digit mailer identifier the serial number has %2 digits.</source>
        <translation>Après un identifiant d’expéditeur à %1 chiffres, le numéro de série compte %2 chiffres.</translation>
    </message>
    <message>
        <source>The ZIP Code has 5, 9 or 11 digits.</source>
        <translation>Le code ZIP compte 5, 9 ou 11 chiffres.</translation>
    </message>
    <message>
        <source>Choose the address list&apos;s field that holds the ZIP Code.</source>
        <translation>Choisissez le champ de la liste d’adresses qui contient le code ZIP.</translation>
    </message>
    <message>
        <source>Open Address List</source>
        <translation>Ouvrir une liste d’adresses</translation>
    </message>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt)</source>
        <translation>Listes d’adresses (*.csv *.tsv *.vcf *.txt)</translation>
    </message>
</context>
<context>
    <name>LineThicknessMenu</name>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>%1 Point</source>
        <translation>%1 point</translation>
    </message>
</context>
<context>
    <name>MergeList</name>
    <message>
        <source>Cannot read the address list back: %1</source>
        <translation>Impossible de relire la liste d’adresses&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot keep the address list in %1: %2</source>
        <translation>Impossible de conserver la liste d’adresses dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its temporary file was cut short</source>
        <translation>son fichier temporaire a été tronqué</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>La lecture de %1 a été annulée</translation>
    </message>
</context>
<context>
    <name>MergeRecordsModel</name>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>MergeSource</name>
    <message>
        <source>%1 is not an address list: use a .csv, .tsv, .vcf or .txt file</source>
        <translation>%1 n’est pas une liste d’adresses&#xa0;: utilisez un fichier .csv, .tsv, .vcf ou .txt</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Entrée standard</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no addresses</source>
        <translation>%1 ne contient aucune adresse</translation>
    </message>
    <message>
        <source>%1 holds no addresses; left out:</source>
        <translation>%1 ne contient aucune adresse&#xa0;; entrées omises&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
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
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PanelHistory</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Dupliquer</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n Objects</source>
        <translation>
            <numerusform>%1 (%n objet)</numerusform>
            <numerusform>%1 (%n objets)</numerusform>
        </translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Change Envelope Size</source>
        <translation>Changer le format d’enveloppe</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message numerus="yes">
        <source>Create %n Objects</source>
        <translation>
            <numerusform>Créer %n objet</numerusform>
            <numerusform>Créer %n objets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Objects</source>
        <translation>
            <numerusform>Supprimer %n objet</numerusform>
            <numerusform>Supprimer %n objets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PostalZones</name>
    <message>
        <source>The post&apos;s zones are for letter-size envelopes: 5 to 11 1/2 in long, 3 1/2 to 6 1/8 in high and 1.3 to 2.5 times as long as high. This envelope is %1 in long and %2 in high.</source>
        <translation>Les zones de la poste valent pour les enveloppes au format lettre&#xa0;: de 5 à 11 1/2 po de long, de 3 1/2 à 6 1/8 po de haut, et 1,3 à 2,5 fois plus longues que hautes. Cette enveloppe mesure %1 po de long et %2 po de haut.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>No printers and/or no default printer found.
Print related action cannot continue.</source>
        <translation>Aucune imprimante ou aucune imprimante par défaut trouvée.
L’opération d’impression ne peut pas continuer.</translation>
    </message>
    <message>
        <source>--records needs --merge</source>
        <translation>--records exige --merge</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>Choose the printer that prints your envelopes.</source>
        <translation>Choisissez l’imprimante qui imprime vos enveloppes.</translation>
    </message>
    <message>
        <source>Choose the paper size the printer uses. For an envelope, choose the envelope&apos;s own size when the printer lists it.</source>
        <translation>Choisissez le format de papier qu’utilise l’imprimante. Pour une enveloppe, choisissez le format de l’enveloppe elle-même si l’imprimante le propose.</translation>
    </message>
    <message>
        <source>Choose where the printer takes the paper from, for example its envelope feeder.</source>
        <translation>Choisissez d’où l’imprimante prend le papier, par exemple son chargeur d’enveloppes.</translation>
    </message>
    <message>
        <source>Click here when the envelope goes into the printer short edge first.</source>
        <translation>Cliquez ici si l’enveloppe entre dans l’imprimante par le petit côté.</translation>
    </message>
    <message>
        <source>Click here when the envelope goes into the printer long edge first.</source>
        <translation>Cliquez ici si l’enveloppe entre dans l’imprimante par le grand côté.</translation>
    </message>
    <message>
        <source>Click here to use these printer settings.</source>
        <translation>Cliquez ici pour utiliser ces réglages d’impression.</translation>
    </message>
    <message>
        <source>Click here to close this window and keep the printer settings as they were.</source>
        <translation>Cliquez ici pour fermer cette fenêtre en gardant les réglages d’impression tels qu’ils étaient.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 mm left</source>
        <translation>%1 mm vers la gauche</translation>
    </message>
    <message>
        <source>%1 mm right</source>
        <translation>%1 mm vers la droite</translation>
    </message>
    <message>
        <source>%1 mm up</source>
        <translation>%1 mm vers le haut</translation>
    </message>
    <message>
        <source>%1 mm down</source>
        <translation>%1 mm vers le bas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Calibration for this printer, tray and size: %1</source>
        <translation>Calibrage pour cette imprimante, ce bac et ce format&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PrinterSupport</name>
    <message>
        <source>This envelope size is supported by the current printer: </source>
        <translation>Ce format d’enveloppe est pris en charge par l’imprimante actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>This envelope size is NOT supported by the current printer: </source>
        <translation>Ce format d’enveloppe n’est PAS pris en charge par l’imprimante actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>This envelope size 
   </source>
        <translation>Ce format d’enveloppe 
   </translation>
    </message>
    <message>
        <source>is not supported by the current printer: </source>
        <translation>n’est pas pris en charge par l’imprimante actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Errors may result. Continue anyway?</source>
        <translation>Des erreurs peuvent en résulter. Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>PAPER SIZE NOT SUPPORTED</source>
        <translation>FORMAT DE PAPIER NON PRIS EN CHARGE</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::TGBaseLabel</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>RecordRanges</name>
    <message>
        <source>--records: &apos;%1&apos; is not a record number or a range such as 1-50</source>
        <translation>--records&#xa0;: «&#xa0;%1&#xa0;» n’est ni un numéro d’enregistrement ni une plage comme 1-50</translation>
    </message>
    <message>
        <source>--records: &apos;%1&apos; is not a range of records</source>
        <translation>--records&#xa0;: «&#xa0;%1&#xa0;» n’est pas une plage d’enregistrements</translation>
    </message>
    <message>
        <source>--records: the source has %1 records, so there is no record %2</source>
        <translation>--records&#xa0;: la source compte %1 enregistrements, il n’y a donc pas d’enregistrement %2</translation>
    </message>
</context>
<context>
    <name>StoredGraphic</name>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
</context>
<context>
    <name>StreamError</name>
    <message>
        <source>Invalid stream format</source>
        <translation>Format de flux non valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Classe %1 introuvable</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Invalid property path</source>
        <translation>Chemin de propriété non valide</translation>
    </message>
    <message>
        <source>Property does not exist</source>
        <translation>La propriété n’existe pas</translation>
    </message>
    <message>
        <source>Error reading %1.%2: %3</source>
        <translation>Erreur de lecture de %1.%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture du flux</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Erreur d’écriture du flux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TChooseEnvelopeLayout</name>
    <message>
        <source>Click to accept and continue defining the label layout</source>
        <translation>Cliquez pour accepter et continuer la mise en page</translation>
    </message>
    <message>
        <source>Click to cancel and return to the previous screen</source>
        <translation>Cliquez pour annuler et revenir à l’écran précédent</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Format d’enveloppe</translation>
    </message>
    <message>
        <source>Select the envelope size from this list</source>
        <translation>Choisissez le format d’enveloppe dans cette liste</translation>
    </message>
</context>
<context>
    <name>TColorDrop</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>TCreateEnvelope</name>
    <message>
        <source>Click to save changes and exit </source>
        <translation>Cliquez pour enregistrer les modifications et quitter</translation>
    </message>
    <message>
        <source>Click to cancel changes and exit</source>
        <translation>Cliquez pour annuler les modifications et quitter</translation>
    </message>
    <message>
        <source>Envelope Size</source>
        <translation>Format d’enveloppe</translation>
    </message>
    <message>
        <source>The Mailing Address</source>
        <translation>Adresse du destinataire</translation>
    </message>
    <message>
        <source>From Clipboard</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Click here to change the font for the Address field

(note: this will be saved between sessions)</source>
        <translation>Cliquez ici pour changer la police du champ d’adresse

(remarque&#xa0;: ce réglage est conservé d’une session à l’autre)</translation>
    </message>
    <message>
        <source>Enter the mailing address here</source>
        <translation>Saisissez ici l’adresse du destinataire</translation>
    </message>
    <message>
        <source>Your Return Address</source>
        <translation>Votre adresse d’expéditeur</translation>
    </message>
    <message>
        <source>Click here to change the font for the Return Address field

(note: this will be saved between sessions)</source>
        <translation>Cliquez ici pour changer la police du champ d’expéditeur

(remarque&#xa0;: ce réglage est conservé d’une session à l’autre)</translation>
    </message>
    <message>
        <source>Enter the Return Address here

(note: this will be saved between sessions)</source>
        <translation>Saisissez ici l’adresse de l’expéditeur

(remarque&#xa0;: elle est conservée d’une session à l’autre)</translation>
    </message>
    <message>
        <source>Create Envelope</source>
        <translation>Créer une enveloppe</translation>
    </message>
    <message>
        <source>Select one of these envelope sizes</source>
        <translation>Choisissez l’un de ces formats d’enveloppe</translation>
    </message>
    <message>
        <source>Click here to copy the address from the clipboard</source>
        <translation>Cliquez ici pour copier l’adresse depuis le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TEImage</name>
    <message>
        <source>Error loading file!</source>
        <translation>Erreur lors du chargement du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Load Image From Disk</source>
        <translation>Charger une image depuis le disque</translation>
    </message>
    <message>
        <source>Stretch to Fit</source>
        <translation>Étirer pour ajuster</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Taille automatique</translation>
    </message>
</context>
<context>
    <name>TELineShape</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Angled Sloping Up</source>
        <translation>Oblique montante</translation>
    </message>
    <message>
        <source>Angled Sloping Down</source>
        <translation>Oblique descendante</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Stretch To Edges</source>
        <translation>Étirer jusqu’aux bords</translation>
    </message>
</context>
<context>
    <name>TEMultiLineLabel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
</context>
<context>
    <name>TEShapes</name>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Degree of Rounding</source>
        <translation>Degré d’arrondi</translation>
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
        <translation>Mode d’alimentation</translation>
    </message>
    <message>
        <source>Please indicate how you normally feed envelopes into your printer:</source>
        <translation>Indiquez comment vous introduisez habituellement les enveloppes dans votre imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>Click to set the feed position as left</source>
        <translation>Cliquez si l’enveloppe est introduite à gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>Click to set the feed position as right</source>
        <translation>Cliquez si l’enveloppe est introduite à droite</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centre</translation>
    </message>
    <message>
        <source>Click to set the feed position as center</source>
        <translation>Cliquez si l’enveloppe est introduite au centre</translation>
    </message>
    <message>
        <source>Clock&amp;wise Rotation</source>
        <translation>Rotation &amp;horaire</translation>
    </message>
    <message>
        <source>Click here to turn on Clockwise Rotation. 

* if your envelope seems to be printing the opposite of what it should, try checking this box. It is needed for some Inkjet/Deskjet printers</source>
        <translation>Cliquez ici pour activer la rotation horaire.

* Si votre enveloppe semble s’imprimer à l’envers, essayez de cocher cette case. Certaines imprimantes à jet d’encre en ont besoin.</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>Click here for Portrait orientation</source>
        <translation>Cliquez ici pour l’orientation portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>Click here for Landscape orientation</source>
        <translation>Cliquez ici pour l’orientation paysage</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Face imprimée</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le ha&amp;ut</translation>
    </message>
    <message>
        <source>Click here for Facing Up</source>
        <translation>Cliquez ici si la face imprimée est tournée vers le haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>Click here for Facing Down</source>
        <translation>Cliquez ici si la face imprimée est tournée vers le bas</translation>
    </message>
    <message>
        <source>(note: there are many printers and many ways to feed envelopes - this may take some experimenting)</source>
        <translation>(remarque&#xa0;: imprimantes et façons d’introduire les enveloppes sont nombreuses&#xa0;; faites quelques essais)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to save changes and exit </source>
        <translation>Cliquez pour enregistrer les modifications et quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to cancel changes and exit</source>
        <translation>Cliquez pour annuler les modifications et quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Context help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>Click here, then click any part of this window to find out what it does.</source>
        <translation>Cliquez ici, puis sur n’importe quelle partie de cette fenêtre pour savoir à quoi elle sert.</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Cliquez pour afficher l’aide du programme</translation>
    </message>
</context>
<context>
    <name>TEnvelopePrePrint</name>
    <message>
        <source>Print Envelope</source>
        <translation>Imprimer l’enveloppe</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Paper Feed</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Do not show this screen before printing or previewing</source>
        <translation>Ne pas afficher cet écran avant l’impression ou l’aperçu</translation>
    </message>
    <message>
        <source>Check here if you do NOT want to show this dialog before printing or previewing an envelope. </source>
        <translation>Cochez cette case si vous ne voulez PAS voir cette fenêtre avant d’imprimer une enveloppe ou d’en afficher l’aperçu.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to continue with print or preview, or to save setup changes.</source>
        <translation>Cliquez pour poursuivre l’impression ou l’aperçu, ou pour enregistrer les modifications de la configuration.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to cancel changes and exit</source>
        <translation>Cliquez pour annuler les modifications et quitter</translation>
    </message>
    <message>
        <source>Click here to change the printer setup</source>
        <translation>Cliquez ici pour modifier la configuration de l’imprimante</translation>
    </message>
    <message>
        <source>Paper Feed Method</source>
        <translation>Mode d’alimentation</translation>
    </message>
    <message>
        <source>Click here to change the paper feed method description</source>
        <translation>Cliquez ici pour modifier la description du mode d’alimentation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Position: Left</source>
        <translation>Position&#xa0;: à gauche</translation>
    </message>
    <message>
        <source>Position: Right</source>
        <translation>Position&#xa0;: à droite</translation>
    </message>
    <message>
        <source>Position: Center</source>
        <translation>Position&#xa0;: au centre</translation>
    </message>
    <message>
        <source>Orientation : Portrait</source>
        <translation>Orientation&#xa0;: portrait</translation>
    </message>
    <message>
        <source>Orientation : Landscape</source>
        <translation>Orientation&#xa0;: paysage</translation>
    </message>
    <message>
        <source>Clockwise Rotation</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Facing Up</source>
        <translation>Face imprimée vers le haut</translation>
    </message>
    <message>
        <source>Facing Down</source>
        <translation>Face imprimée vers le bas</translation>
    </message>
    <message>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 po</translation>
    </message>
    <message>
        <source>a page of %1</source>
        <translation>une page de %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>the %1 × %2 in envelope</source>
        <translation>l’enveloppe de %1 × %2 po</translation>
    </message>
    <message>
        <source>this envelope</source>
        <translation>cette enveloppe</translation>
    </message>
    <message>
        <source>The printer will get %1, %2; %3 is placed on it as the feed method says.</source>
        <translation>L’imprimante recevra %1, %2&#xa0;; %3 y est placée comme l’indique le mode d’alimentation.</translation>
    </message>
    <message>
        <source>at the right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>at the right and at the bottom</source>
        <translation>à droite et en bas</translation>
    </message>
    <message>
        <source>WARNING: The printer will get %1, %2, too small for %3: the design is cut off %4.
Use Printer Setup to correct this.</source>
        <translation>ATTENTION&#xa0;: l’imprimante recevra %1, %2, trop petit pour %3&#xa0;: la maquette est coupée %4.
Corrigez cela avec «&#xa0;Configuration de l’imprimante&#xa0;».</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Click to list what the envelope check found: what the post&apos;s reading machines may stumble on. Printing goes ahead either way.</source>
        <translation>Cliquez pour afficher ce qu’a trouvé la vérification de l’enveloppe&#xa0;: ce sur quoi les machines de lecture de la poste pourraient buter. L’impression a lieu dans tous les cas.</translation>
    </message>
    <message>
        <source>Envelope Check</source>
        <translation>Vérification de l’enveloppe</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Cliquez pour afficher l’aide du programme</translation>
    </message>
</context>
<context>
    <name>TGBaseLabel</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>3D Effects</source>
        <translation>Effets 3D</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>No Rotation</source>
        <translation>Aucune rotation</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 degrés</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 degrés</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 degrés</translation>
    </message>
</context>
<context>
    <name>TGBasePanel</name>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Lock All</source>
        <translation>Tout verrouiller</translation>
    </message>
    <message>
        <source>Unlock All</source>
        <translation>Tout déverrouiller</translation>
    </message>
    <message>
        <source>Mark All Selectable</source>
        <translation>Tout rendre sélectionnable</translation>
    </message>
    <message>
        <source>Mark All Unselectable</source>
        <translation>Tout rendre non sélectionnable</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>TGFont3DEffects</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Choose the direction in which the shadow falls behind the text.</source>
        <translation>Choisissez la direction dans laquelle l’ombre tombe derrière le texte.</translation>
    </message>
    <message>
        <source>Choose the colour of the shadow.</source>
        <translation>Choisissez la couleur de l’ombre.</translation>
    </message>
    <message>
        <source>Choose how many pixels the shadow reaches out from the text.</source>
        <translation>Choisissez de combien de pixels l’ombre dépasse du texte.</translation>
    </message>
    <message>
        <source>Choose the direction in which the highlight lies behind the text.</source>
        <translation>Choisissez la direction dans laquelle le reflet se place derrière le texte.</translation>
    </message>
    <message>
        <source>Choose the colour of the highlight.</source>
        <translation>Choisissez la couleur du reflet.</translation>
    </message>
    <message>
        <source>Choose how many pixels the highlight reaches out from the text.</source>
        <translation>Choisissez de combien de pixels le reflet dépasse du texte.</translation>
    </message>
    <message>
        <source>Choose the colour of the text itself.</source>
        <translation>Choisissez la couleur du texte lui-même.</translation>
    </message>
    <message>
        <source>Shadow &amp;Direction</source>
        <translation>&amp;Direction de l’ombre</translation>
    </message>
    <message>
        <source>Shadow &amp;Color</source>
        <translation>&amp;Couleur de l’ombre</translation>
    </message>
    <message>
        <source>Shadow D&amp;epth</source>
        <translation>&amp;Profondeur de l’ombre</translation>
    </message>
    <message>
        <source>&amp;Highlight Direction</source>
        <translation>Direction du &amp;reflet</translation>
    </message>
    <message>
        <source>Highlight C&amp;olor</source>
        <translation>Co&amp;uleur du reflet</translation>
    </message>
    <message>
        <source>Highlight De&amp;pth</source>
        <translation>Profondeur du re&amp;flet</translation>
    </message>
    <message>
        <source>&amp;Font Color</source>
        <translation>Couleur du &amp;texte</translation>
    </message>
    <message>
        <source>This sample shows how the text will look with the effects you choose.</source>
        <translation>Cet exemple montre l’aspect du texte avec les effets choisis.</translation>
    </message>
    <message>
        <source>Text 3D Effects</source>
        <translation>Effets 3D du texte</translation>
    </message>
</context>
<context>
    <name>TGGraphicControl</name>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unselectable</source>
        <translation>Non sélectionnable</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
</context>
<context>
    <name>TGImageBrowser</name>
    <message>
        <source>&amp;Clip Art</source>
        <translation>&amp;Cliparts</translation>
    </message>
    <message>
        <source>Click here to see the clip art that comes with the program.</source>
        <translation>Cliquez ici pour voir les cliparts fournis avec le programme.</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>Dossier &amp;personnel</translation>
    </message>
    <message>
        <source>Click here to see your home folder.</source>
        <translation>Cliquez ici pour voir votre dossier personnel.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Choose the folder that holds your pictures.</source>
        <translation>Choisissez le dossier qui contient vos images.</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Click a picture file to see it on the right.</source>
        <translation>Cliquez sur un fichier image pour le voir à droite.</translation>
    </message>
    <message>
        <source>This shows the picture in the file you chose.</source>
        <translation>Ceci montre l’image du fichier choisi.</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Stretch image to max display size</source>
        <translation>Étirer l’image à la taille d’affichage maximale</translation>
    </message>
    <message>
        <source>Check this to stretch the picture to the size of the picture object.</source>
        <translation>Cochez cette case pour étirer l’image à la taille de l’objet image.</translation>
    </message>
    <message>
        <source>AutoSize</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>AutoSize TImage</source>
        <translation>Adapter l’objet à la taille de l’image</translation>
    </message>
    <message>
        <source>Check this to make the picture object as large as the picture itself.</source>
        <translation>Cochez cette case pour que l’objet image soit aussi grand que l’image elle-même.</translation>
    </message>
    <message>
        <source>Load Image File </source>
        <translation>Charger un fichier image</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Erreur lors du chargement du fichier&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TGMultiLineBaseLabel</name>
    <message>
        <source>&lt;blank&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>TGSymbolLabel</name>
    <message>
        <source>Symbol Selector</source>
        <translation>Sélecteur de symboles</translation>
    </message>
</context>
<context>
    <name>TGetLabelText</name>
    <message>
        <source>Enter Text</source>
        <translation>Saisir le texte</translation>
    </message>
    <message>
        <source>Type the text this object shows.</source>
        <translation>Tapez le texte qu’affiche cet objet.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>TGetSymbol</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Shows the font the symbols are drawn in. Click here to choose another font, its size, style and colour.</source>
        <translation>Indique la police dans laquelle les symboles sont dessinés. Cliquez ici pour choisir une autre police, sa taille, son style et sa couleur.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Click the symbol you want, then click Ok.</source>
        <translation>Cliquez sur le symbole voulu, puis sur OK.</translation>
    </message>
    <message>
        <source>Symbol Selector</source>
        <translation>Sélecteur de symboles</translation>
    </message>
    <message>
        <source>Italic </source>
        <translation>Italique </translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>Gras </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Selection tool</source>
        <translation>Outil de sélection</translation>
    </message>
    <message>
        <source>Click here to use the pointer tool, for selecting and moving objects on the envelope</source>
        <translation>Cliquez ici pour utiliser le pointeur, qui sélectionne et déplace les objets de l’enveloppe</translation>
    </message>
    <message>
        <source>Single line text tool</source>
        <translation>Outil de texte sur une ligne</translation>
    </message>
    <message>
        <source>Click here to draw a single-line text object on the envelope</source>
        <translation>Cliquez ici pour dessiner un objet texte d’une ligne sur l’enveloppe</translation>
    </message>
    <message>
        <source>Multi-line text tool</source>
        <translation>Outil de texte sur plusieurs lignes</translation>
    </message>
    <message>
        <source>Click here to draw a multi-line text object on the envelope</source>
        <translation>Cliquez ici pour dessiner un objet texte de plusieurs lignes sur l’enveloppe</translation>
    </message>
    <message>
        <source>Symbol tool</source>
        <translation>Outil symbole</translation>
    </message>
    <message>
        <source>Click here to draw a symbol (one character of a symbol font) on the envelope</source>
        <translation>Cliquez ici pour dessiner un symbole (un caractère d’une police de symboles) sur l’enveloppe</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>Click here to draw a rectangle object on the envelope</source>
        <translation>Cliquez ici pour dessiner un rectangle sur l’enveloppe</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Outil ellipse</translation>
    </message>
    <message>
        <source>Click here to draw an ellipse (circular) object on the envelope</source>
        <translation>Cliquez ici pour dessiner une ellipse (ou un cercle) sur l’enveloppe</translation>
    </message>
    <message>
        <source>Round Rectangle tool</source>
        <translation>Outil rectangle arrondi</translation>
    </message>
    <message>
        <source>Click here to draw a rounded rectangle object on the envelope</source>
        <translation>Cliquez ici pour dessiner un rectangle arrondi sur l’enveloppe</translation>
    </message>
    <message>
        <source>Vertical line tool</source>
        <translation>Outil trait vertical</translation>
    </message>
    <message>
        <source>Click here to draw a vertical line</source>
        <translation>Cliquez ici pour dessiner un trait vertical</translation>
    </message>
    <message>
        <source>Horizontal line tool</source>
        <translation>Outil trait horizontal</translation>
    </message>
    <message>
        <source>Click here to draw a horizontal line</source>
        <translation>Cliquez ici pour dessiner un trait horizontal</translation>
    </message>
    <message>
        <source>Up-sloping line tool</source>
        <translation>Outil trait montant</translation>
    </message>
    <message>
        <source>Click here to draw an up-sloping line</source>
        <translation>Cliquez ici pour dessiner un trait montant</translation>
    </message>
    <message>
        <source>Down-sloping line tool</source>
        <translation>Outil trait descendant</translation>
    </message>
    <message>
        <source>Click here to draw a down-sloping line</source>
        <translation>Cliquez ici pour dessiner un trait descendant</translation>
    </message>
    <message>
        <source>Clip Art Tool</source>
        <translation>Outil clipart</translation>
    </message>
    <message>
        <source>Click here to draw an image (clip art) object on the envelope</source>
        <translation>Cliquez ici pour dessiner une image (clipart) sur l’enveloppe</translation>
    </message>
    <message>
        <source>Press plus (+) or minus (-) to 
increase or decrease the zoom percentage</source>
        <translation>Appuyez sur plus (+) ou moins (-) pour
augmenter ou réduire le zoom</translation>
    </message>
    <message>
        <source>Press plus (+) or minus (-) to increase or decrease the zoom view percentage.

NOTE: WYSIWYG Accuracy is best at 100%</source>
        <translation>Appuyez sur plus (+) ou moins (-) pour augmenter ou réduire le zoom de l’affichage.

REMARQUE&#xa0;: c’est à 100 % que l’écran correspond le mieux à l’impression</translation>
    </message>
    <message>
        <source>Show current printer &apos;s &quot;unprintable&apos; 
areas (shown as red dotted line)</source>
        <translation>Afficher les zones non imprimables de l’imprimante
actuelle (ligne pointillée rouge)</translation>
    </message>
    <message>
        <source>Click here to toggle showing the current printer &quot;unprintable&quot; areas (shown as red dotted line).  Only the areas inside the red dotted line are printed by your printer.</source>
        <translation>Cliquez ici pour afficher ou masquer les zones non imprimables de l’imprimante actuelle (ligne pointillée rouge). Votre imprimante n’imprime que ce qui se trouve à l’intérieur de la ligne pointillée rouge.</translation>
    </message>
    <message>
        <source>Stampwell</source>
        <translation>Stampwell</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>The envelope, true to scale. Click an object to select it; the arrow keys move the selection.</source>
        <translation>L’enveloppe, à l’échelle. Cliquez sur un objet pour le sélectionner&#xa0;; les touches fléchées déplacent la sélection.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Change Envelope Size</source>
        <translation>&amp;Modifier le format d’enveloppe</translation>
    </message>
    <message>
        <source>&amp;Warn if Envelope Size Not Supported</source>
        <translation>&amp;Avertir si le format d’enveloppe n’est pas pris en charge</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>C&amp;ancel Changes</source>
        <translation>Annu&amp;ler les modifications</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>&amp;Merge Print…</source>
        <translation>P&amp;ublipostage…</translation>
    </message>
    <message>
        <source>Print Se&amp;tup</source>
        <translation>Con&amp;figuration de l’impression</translation>
    </message>
    <message>
        <source>Ca&amp;librate Printer…</source>
        <translation>Cali&amp;brer l’imprimante…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Visiter notre site Web</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Stampwell</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>En &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Check here to show the grid</source>
        <translation>Cochez ici pour afficher la grille</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Click here to have objects snap to the grid when moved with the mouse</source>
        <translation>Cliquez ici pour que les objets s’alignent sur la grille quand vous les déplacez à la souris</translation>
    </message>
    <message>
        <source>Print the envelope</source>
        <translation>Imprimer l’enveloppe</translation>
    </message>
    <message>
        <source>Click here to print the envelope</source>
        <translation>Cliquez ici pour imprimer l’enveloppe</translation>
    </message>
    <message>
        <source>Stampwell - </source>
        <translation>Stampwell – </translation>
    </message>
    <message>
        <source>No web browser could be started to show our website.

Its address is %1 - you can copy it from here into a browser.</source>
        <translation>Aucun navigateur Web n’a pu être lancé pour afficher notre site.

Son adresse est %1&#xa0;; vous pouvez la copier d’ici dans un navigateur.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lone</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Stampwell File (*.SW *.sw)</source>
        <translation>Fichier Stampwell (*.SW *.sw)</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>A new envelope has been created.

To change the contents of the Mailing Address or 
Return Address objects, right-click the object with
the mouse and select Text from the menu.

To change the envelope size, select Change Envelope
Size from the File menu.</source>
        <translation>Une nouvelle enveloppe a été créée.

Pour modifier l’adresse du destinataire ou celle de
l’expéditeur, cliquez sur l’objet avec le bouton droit
de la souris et choisissez «&#xa0;Texte&#xa0;» dans le menu.

Pour changer le format de l’enveloppe, choisissez
«&#xa0;Modifier le format d’enveloppe&#xa0;» dans le menu «&#xa0;Fichier&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to save </source>
        <translation>Impossible d’enregistrer </translation>
    </message>
    <message>
        <source>Open Envelope File</source>
        <translation>Ouvrir un fichier d’enveloppe</translation>
    </message>
    <message>
        <source>Must be a Stampwell file (*.SW)</source>
        <translation>Doit être un fichier Stampwell (*.SW)</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n’existe pas</translation>
    </message>
    <message>
        <source>File </source>
        <translation>Le fichier </translation>
    </message>
    <message>
        <source> no longer exists</source>
        <translation> n’existe plus</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossible d’ouvrir </translation>
    </message>
    <message>
        <source>. Possibly corrupted, possibly not a Stampwell file</source>
        <translation>. Le fichier est peut-être endommagé ou n’est pas un fichier Stampwell</translation>
    </message>
    <message>
        <source>Save Envelope File</source>
        <translation>Enregistrer le fichier d’enveloppe</translation>
    </message>
    <message>
        <source>Cancel all changes?</source>
        <translation>Annuler toutes les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>No printers and/or no default printer found.
Print related action cannot continue.</source>
        <translation>Aucune imprimante ou aucune imprimante par défaut trouvée.
L’opération d’impression ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Print Envelope</source>
        <translation>Imprimer l’enveloppe</translation>
    </message>
    <message>
        <source>Preview Envelope</source>
        <translation>Aperçu de l’enveloppe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l’impression</translation>
    </message>
    <message>
        <source>Stampwell calibration page, %1</source>
        <translation>Page de calibrage Stampwell, %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>zoom percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Insert Intelligent Mail &amp;Barcode…</source>
        <translation>Insérer un code-barres Intelligent &amp;Mail…</translation>
    </message>
    <message>
        <source>Insert Barcode</source>
        <translation>Insérer un code-barres</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Show &amp;Postal Guides</source>
        <translation>Afficher les &amp;repères postaux</translation>
    </message>
    <message>
        <source>No envelope is open.</source>
        <translation>Aucune enveloppe n’est ouverte.</translation>
    </message>
    <message>
        <source>Shows where the post reads the address (the dashed blue frame) and the barcode clear zone (hatched); they are never printed.</source>
        <translation>Montre où la poste lit l’adresse (le cadre bleu en tirets) et la zone réservée au code-barres (hachurée)&#xa0;; ils ne sont jamais imprimés.</translation>
    </message>
</context>
<context>
    <name>TMergeDialog</name>
    <message>
        <source>Address lists (*.csv *.tsv *.vcf *.txt)</source>
        <translation>Listes d’adresses (*.csv *.tsv *.vcf *.txt)</translation>
    </message>
    <message>
        <source>Paste Addresses</source>
        <translation>Coller des adresses</translation>
    </message>
    <message>
        <source>Addresses, separated by blank lines:</source>
        <translation>Adresses, séparées par des lignes vides&#xa0;:</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Paste or type the addresses here, a blank line between two</source>
        <translation>Collez ou tapez les adresses ici, avec une ligne vide entre deux adresses</translation>
    </message>
    <message>
        <source>Merge Print</source>
        <translation>Publipostage</translation>
    </message>
    <message>
        <source>Address list:</source>
        <translation>Liste d’adresses&#xa0;:</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Liste d’adresses</translation>
    </message>
    <message>
        <source>The address list the envelopes are made from</source>
        <translation>La liste d’adresses à partir de laquelle les enveloppes sont créées</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Ouvrir une liste…</translation>
    </message>
    <message>
        <source>Click here to read the addresses from a file: CSV (.csv, .tsv), vCard (.vcf) or plain text (.txt)</source>
        <translation>Cliquez ici pour lire les adresses depuis un fichier&#xa0;: CSV (.csv, .tsv), vCard (.vcf) ou texte brut (.txt)</translation>
    </message>
    <message>
        <source>Paste Addresses…</source>
        <translation>Coller des adresses…</translation>
    </message>
    <message>
        <source>Click here to paste addresses copied from elsewhere, one after another with a blank line between them</source>
        <translation>Cliquez ici pour coller des adresses copiées ailleurs, l’une après l’autre avec une ligne vide entre elles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click here to stop reading the address list; the list shown before stays</source>
        <translation>Cliquez ici pour arrêter la lecture de la liste d’adresses&#xa0;; la liste affichée auparavant reste</translation>
    </message>
    <message>
        <source>Entries skipped</source>
        <translation>Entrées ignorées</translation>
    </message>
    <message>
        <source>The entries of the list that make no envelope, and why</source>
        <translation>Les entrées de la liste qui ne donnent pas d’enveloppe, et pourquoi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Type here to show only the records holding this text; the ticks stay as they are</source>
        <translation>Tapez ici pour n’afficher que les enregistrements contenant ce texte&#xa0;; les coches restent telles quelles</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Insérer le champ</translation>
    </message>
    <message>
        <source>Use {Address}</source>
        <translation>Utiliser {Address}</translation>
    </message>
    <message>
        <source>Click here to make the mailing address the whole address of each record</source>
        <translation>Cliquez ici pour que l’adresse du destinataire soit l’adresse complète de chaque enregistrement</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Click here to show the previous chosen record on the envelope</source>
        <translation>Cliquez ici pour afficher l’enregistrement choisi précédent sur l’enveloppe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Click here to show the next chosen record on the envelope</source>
        <translation>Cliquez ici pour afficher l’enregistrement choisi suivant sur l’enveloppe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Click here to preview an envelope for each chosen record</source>
        <translation>Cliquez ici pour afficher l’aperçu d’une enveloppe par enregistrement choisi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Click here to print an envelope for each chosen record, as one print job</source>
        <translation>Cliquez ici pour imprimer une enveloppe par enregistrement choisi, en une seule tâche d’impression</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Click here to save a PDF file with a page for each chosen record</source>
        <translation>Cliquez ici pour enregistrer un fichier PDF avec une page par enregistrement choisi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click to bring up help on merge printing</source>
        <translation>Cliquez pour afficher l’aide sur le publipostage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click here to close the window; the envelope shows its fields again</source>
        <translation>Cliquez ici pour fermer la fenêtre&#xa0;; l’enveloppe affiche de nouveau ses champs</translation>
    </message>
    <message>
        <source>Open Address List</source>
        <translation>Ouvrir une liste d’adresses</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading %1: %2 % (%3 records)</source>
        <translation>Lecture de %1&#xa0;: %2 % (%3 enregistrements)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Le texte collé</translation>
    </message>
    <message>
        <source>Pasted addresses</source>
        <translation>Adresses collées</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Entries skipped: %1</source>
        <translation>Entrées ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>No address list</source>
        <translation>Aucune liste d’adresses</translation>
    </message>
    <message>
        <source>%1 of %2 records chosen</source>
        <translation>%1 enregistrements choisis sur %2</translation>
    </message>
    <message>
        <source>No record shown</source>
        <translation>Aucun enregistrement affiché</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records of the address list; an envelope is made for each ticked one. Click a record to see it on the envelope</source>
        <translation>Les enregistrements de la liste d’adresses&#xa0;; une enveloppe est créée pour chaque enregistrement coché. Cliquez sur un enregistrement pour le voir sur l’enveloppe</translation>
    </message>
    <message>
        <source>The fields of the address list; Insert Field puts the chosen one into the text object named in Into</source>
        <translation>Les champs de la liste d’adresses&#xa0;; «&#xa0;Insérer le champ&#xa0;» place le champ choisi dans l’objet texte indiqué dans «&#xa0;Dans&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Into:</source>
        <translation>&amp;Dans&#xa0;:</translation>
    </message>
    <message>
        <source>Text object</source>
        <translation>Objet texte</translation>
    </message>
    <message>
        <source>The text object Insert Field puts the field into; choosing one here selects it on the envelope</source>
        <translation>L’objet texte dans lequel «&#xa0;Insérer le champ&#xa0;» place le champ&#xa0;; le choisir ici le sélectionne sur l’enveloppe</translation>
    </message>
    <message>
        <source>Click here to add the field chosen in the list to the text object named in Into</source>
        <translation>Cliquez ici pour ajouter le champ choisi dans la liste à l’objet texte indiqué dans «&#xa0;Dans&#xa0;»</translation>
    </message>
    <message>
        <source>Record %1 of %2 (not chosen)</source>
        <translation>Enregistrement %1 sur %2 (non choisi)</translation>
    </message>
    <message>
        <source>(empty text)</source>
        <translation>(texte vide)</translation>
    </message>
    <message>
        <source>(empty lines)</source>
        <translation>(lignes vides)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
</context>
<context>
    <name>TMultiLineTextEditor</name>
    <message>
        <source>Lines of text</source>
        <translation>Lignes de texte</translation>
    </message>
    <message>
        <source>Type the lines of text this object shows. Press Enter to start a new line. The text can be at most %1 characters long.</source>
        <translation>Tapez les lignes de texte qu’affiche cet objet. Appuyez sur Entrée pour commencer une nouvelle ligne. Le texte peut compter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Multi-line Text Editor</source>
        <translation>Éditeur de texte multiligne</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Label Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click to close the preview</source>
        <translation>Cliquez pour fermer l’aperçu</translation>
    </message>
    <message>
        <source>Click to zoom in</source>
        <translation>Cliquez pour agrandir</translation>
    </message>
    <message>
        <source>Click to zoom out</source>
        <translation>Cliquez pour réduire</translation>
    </message>
    <message>
        <source>Click to fit the page width into the window</source>
        <translation>Cliquez pour ajuster la largeur de la page à la fenêtre</translation>
    </message>
    <message>
        <source>Click to fit the whole page into the window</source>
        <translation>Cliquez pour ajuster la page entière à la fenêtre</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Click to show the page at its true size</source>
        <translation>Cliquez pour afficher la page en taille réelle</translation>
    </message>
    <message>
        <source>Click to show the first page</source>
        <translation>Cliquez pour afficher la première page</translation>
    </message>
    <message>
        <source>Click to show the previous page</source>
        <translation>Cliquez pour afficher la page précédente</translation>
    </message>
    <message>
        <source>Click to show the next page</source>
        <translation>Cliquez pour afficher la page suivante</translation>
    </message>
    <message>
        <source>Click to show the last page</source>
        <translation>Cliquez pour afficher la dernière page</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Preview Page %1 of %2 ( %3% )</source>
        <translation>Aperçu, page %1 sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>Click to bring up the help for the program</source>
        <translation>Cliquez pour afficher l’aide du programme</translation>
    </message>
</context>
<context>
    <name>TPrintStatus</name>
    <message>
        <source>Print Status Screen</source>
        <translation>État de l’impression</translation>
    </message>
    <message>
        <source>Printing Status</source>
        <translation>État de l’impression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing Page %p</source>
        <translation>Impression de la page %p</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Impression de la page %p</translation>
    </message>
    <message>
        <source>Print Status</source>
        <translation>État de l’impression</translation>
    </message>
    <message>
        <source>Preview Status</source>
        <translation>État de l’aperçu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source><byte value="xd"/>Envelope Print Canceled!</source>
        <translation><byte value="xd"/>Impression de l’enveloppe annulée&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Envelope Preview Canceled!</source>
        <translation><byte value="xd"/>Aperçu de l’enveloppe annulé&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Preview Stopped!</source>
        <translation><byte value="xd"/>Aperçu arrêté&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Envelope Print Completed!</source>
        <translation><byte value="xd"/>Impression de l’enveloppe terminée&#xa0;!</translation>
    </message>
    <message>
        <source>The envelope could not be printed.</source>
        <translation>L’enveloppe n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Printing Page %p<byte value="xd"/>%0<byte value="xd"/>%1</source>
        <translation>Impression de la page %p<byte value="xd"/>%0<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Printing page %p of %1</source>
        <translation>Impression de la page %p sur %1</translation>
    </message>
    <message>
        <source>Preparing page %p of %1</source>
        <translation>Préparation de la page %p sur %1</translation>
    </message>
</context>
<context>
    <name>TReportFiler</name>
    <message>
        <source>There is no stream to record the page in.</source>
        <translation>Il n’y a aucun flux où enregistrer la page.</translation>
    </message>
    <message>
        <source>The page could not be recorded.</source>
        <translation>La page n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>TReportPrinter</name>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Il n’y a aucune imprimante sur laquelle imprimer.</translation>
    </message>
    <message>
        <source>The pages could not be made into a document.</source>
        <translation>Les pages n’ont pas pu être réunies en un document.</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>%1-bit version</source>
        <translation>Version %1 bits</translation>
    </message>
    <message>
        <source>About Stampwell</source>
        <translation>À propos de Stampwell</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Design and print envelopes: addresses, text, symbols, clip art, shapes and lines, true to scale.</source>
        <translation>Concevez et imprimez des enveloppes&#xa0;: adresses, texte, symboles, cliparts, formes et traits, à l’échelle.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to close this window.</source>
        <translation>Cliquez ici pour fermer cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>TextObject</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>%1, card %2</source>
        <translation>%1, carte %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: no address</source>
        <translation>%1&#xa0;: aucune adresse</translation>
    </message>
    <message>
        <source>%1: unknown character set %2, read as the file&apos;s own text</source>
        <translation>%1&#xa0;: jeu de caractères %2 inconnu, lu dans le codage du fichier</translation>
    </message>
</context>
<context>
    <name>WhatsThis</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Qu’est-ce que c’est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WhatsThisPopup</name>
    <message>
        <source>Click here or press F1 for more...</source>
        <translation>Cliquez ici ou appuyez sur F1 pour en savoir plus…</translation>
    </message>
</context>
<context>
    <name>ZoomSpinner</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
</TS>
