#include "controlfactory.h"

#include "assets/artwork.h"
#include "disc.h"
#include "jar.h"
#include "levelbutton.h"
#include "levelframe.h"
#include "picture.h"
#include "pushbutton.h"
#include "qtext.h"
#include "slider.h"

#include "game/placement.h"
#include "model/geometry.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>

#include <limits>

namespace {

} // namespace

bool showsCaption(ControlKind kind)
{
    return kind == ControlKind::label || kind == ControlKind::radioGroup || kind == ControlKind::radioButton
           || kind == ControlKind::button;
}

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = qText(row.text);
    switch (row.kind) {
    case ControlKind::image:
        return new Picture(artworkOf(row.control), parent);
    case ControlKind::label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(wrapsText(row.control));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::shape:
        return new Disc(parent);
    case ControlKind::radioGroup:
        return new LevelFrame(text, parent);
    case ControlKind::radioButton: {
        auto* button = new LevelButton(parent);
        button->setText(text);
        return button;
    }
    case ControlKind::button: {
        auto* button = new PushButton(text, parent);
        // Drawn large, shown at the window's scale.
        constexpr qreal sharp = 4;
        if (const std::optional<Artwork> artwork = buttonArtwork(row.control))
            button->setIcon(QIcon(QPixmap::fromImage(artworkImage(*artwork, sharp))));
        return button;
    }
    case ControlKind::trackbar: {
        // Its steps as the game's keys have them, for accessibility tools that step it.
        auto* slider = new Slider(parent);
        slider->setRange(0, sliderMaximum);
        slider->setSingleStep(singleStep);
        slider->setPageStep(pageStep);
        return slider;
    }
    case ControlKind::progressBar: {
        auto* jar = new Jar(parent);
        jar->setOrientation(Qt::Vertical);
        jar->setRange(0, questionsPerSeries);
        jar->setValue(0);
        jar->setTextVisible(false);
        return jar;
    }
    case ControlKind::edit: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    }
    return nullptr;
}
