#pragma once

// Containers, texts and pictures. Where a container takes `children`, each is a `Node` or a list of them.

#include "engine/particles/ParticleStyle.h"
#include "ui/kit/Node.h"

namespace fivelane::kit {

using enum Align;

Node Container(Layout::Kind kind, Flow flow, Nodes children, int columns = 1);

template <class... Children>
Node Row(Flow flow, const Children&... children) {
    return Container(Layout::Kind::Row, flow, Gather(children...));
}

template <class... Children>
Node Column(Flow flow, const Children&... children) {
    return Container(Layout::Kind::Column, flow, Gather(children...));
}

template <class... Children>
Node Grid(int columns, Flow flow, const Children&... children) {
    return Container(Layout::Kind::Grid, flow, Gather(children...), columns);
}

/// Lays its children over one another, centred unless they say otherwise.
template <class... Children>
Node Stack(const Children&... children) {
    return Container(Layout::Kind::Stack, {}, Gather(children...));
}

/// Takes up the room that is left in a row or column.
Node Spacer(float weight = 1);
/// Empty room of this length along a row or column.
Node Gap(float length);

/// The text of a language key, which follows the language. It shrinks rather than clip.
Node Label(std::string key, const theme::Type& type = theme::Strong);
/// A text that is not translated: a number, a name, or one that the board sets.
Node Literal(std::string text, const theme::Type& type = theme::Strong);

/// A sprite, whole, in a square. Most icons are white, to be tinted.
Node Icon(std::string sprite, float size = theme::IconSize, Color tint = theme::White);
/// An image that the board gives its sprite; `sprite`, unless empty, shows until then.
Node Picture(float width, float height, std::string sprite = {}, Image::Fit fit = Image::Fit::Contain);
/// A square picture with round corners, cropped to fit.
Node Artwork(float size, std::string sprite = {});
/// A bare panel; give it a size.
Node Panel(const theme::Surface& surface);
Node Dot(float size, Color color);
/// A soft round light, to put behind something.
Node Light(float size, Color color);
Node Divider();
/// A `ParticleSystem` that is drawn over the whole canvas. Its lengths are canvas units.
Node Particles(ParticleStyle style);

}  // namespace fivelane::kit
