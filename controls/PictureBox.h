#pragma once

#include <QFrame>
#include <QImage>

/// A picture on an azure background in a sunken border, scaled to fit the box with its proportions kept and
/// centred. The tab key passes it by.
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    /// A null image leaves the box empty.
    void setImage(const QImage& image);
    /// Shows the picture of a file; false, with the box empty, when the file cannot be read as one.
    bool Load(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
