#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class DialogButtonStrip;
class TColorDrop;
class TGBaseLabel;
class TGPLabel;

// Edits the shadow, the highlight and the face colour of a single-line text object on a
// live sample; the object changes only on OK.
class TGFont3DEffects : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 40008;

    // object must outlive the dialog.
    explicit TGFont3DEffects(TGBaseLabel &object, QWidget *parent = nullptr);

    QComboBox *ShadowDirection() const { return shadowDirection_; }
    QComboBox *ShadowDepth() const { return shadowDepth_; }
    TColorDrop *ShadowColorCombo() const { return shadowColor_; }
    QComboBox *HighlightDirection() const { return highlightDirection_; }
    QComboBox *HighLightDepth() const { return highlightDepth_; }
    TColorDrop *HighLightColorCombo() const { return highlightColor_; }
    TColorDrop *FontColorCombo() const { return fontColor_; }
    TGPLabel *Sample() const { return sample_; }
    DialogButtonStrip *Buttons() const { return buttons_; }

    // Copies the sample's font and effects to the object.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();

    TGBaseLabel &object_;
    bool activated_ = false;
    QComboBox *shadowDirection_;
    QComboBox *shadowDepth_;
    TColorDrop *shadowColor_;
    QComboBox *highlightDirection_;
    QComboBox *highlightDepth_;
    TColorDrop *highlightColor_;
    TColorDrop *fontColor_;
    QFrame *panel4_;
    TGPLabel *sample_;
    DialogButtonStrip *buttons_;
};

// Runs the dialog on object; true on OK with the chosen effects and font colour written into it.
bool ExecFont3DEffectsDialog(TGBaseLabel &object);
