#pragma once

#include "measurement/MeasurementTrial.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <array>

// The trial on show: four patches in a diamond (top, right, bottom, left)
// on a neutral grey filling the view, each patch its dithered colour. A
// click on a patch, or the arrow key pointing at it, answers.
class MeasurementView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PatchSize = 96; // a whole number of dither tiles
    static constexpr int Spread = 112;   // from the centre to a patch's centre

    explicit MeasurementView(QWidget *parent = nullptr);

    void setSurround(QColor surround);
    void showTrial(const MeasurementTrial &trial);
    QRect patchRect(int position) const;

signals:
    void answered(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_surround;
    std::array<QImage, MeasurementTrial::Positions> m_tiles;
    bool m_hasTrial = false;
};
