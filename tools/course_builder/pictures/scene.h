#pragma once

#include <QPointF>
#include <QStringList>

#include <vector>

namespace pictures {

constexpr double stageWidth = 800;
constexpr double stageHeight = 600;

/// Someone in a scene, seen from the hips up.
struct Figure {
    QString who;
    double x = 0;
    QString pose;
    QString mood;
    bool facesLeft = false;
    double leanDegrees = 0;
    QString holds;
    QString wears;
    QStringList bubble;
    bool isThought = false;
};

/// A thing that stands with the middle of its lower edge on `foot`.
struct Prop {
    QString thing;
    QPointF foot;
    double size = 0;
};

/// What one page shows, from back to front.
struct Scene {
    QString backdrop;
    QString sky;
    std::vector<Prop> behind;
    std::vector<Figure> cast;
    QString furniture;
    std::vector<Prop> props;
};

/// A lesson's picture on the home list: one face and what the lesson is about.
struct Tile {
    QString ground;
    Figure figure;
    QString thing;
};

struct LessonScenes {
    Tile tile;
    std::vector<Scene> pages;
};

} // namespace pictures
