/*
 * Builds the story characters out of sprites, joints and clips. `addFigure` makes a rig with a
 * shadow, a moving body and the clips Idle, Jump and Sad; arms, faces and expressions then add
 * their own keys and events to those same clips, so the timings must agree. The controllers start
 * the clips by name and announce emotions, to which the faces listen. `makeCharacter` picks the
 * builder from a template path.
 */
#include "meta/comics/views/CharacterViews.h"

#include "meta/comics/characters/FairyController.h"
#include "meta/comics/characters/SpiderController.h"
#include "platform/motion/Animator.h"

namespace {

// Bounds both the clamp in `makeGirl` and the paths that `makeCharacter` accepts.
constexpr int DRESSES = 10;

SpriteRenderer& addPart(SceneObject& parent, const std::string& sprite, Vec3 position = {}) {
    return addSprite(parent, sprite, SortingLayer::CharacterOnMenu, 0, position);
}

/// All parts are drawn on one canvas with its pivot at the feet. Those put in `parts` turn with `hinge`.
struct Joint {
    SceneObject& hinge;
    SceneObject& parts;
};

Joint addJoint(SceneObject& parent, Vec2 pixelsFromFeet) {
    const Vec3 place(pixelsFromFeet / Sprite::PIXELS_PER_UNIT, 0);
    SceneObject& hinge = parent.addChild("Joint", place);
    // The parts are shifted back by as much as the hinge was moved out. For a shoulder at (28,
    // 215) the two cancel, so a sprite drawn on the common canvas stays in place at angle 0 and
    // yet turns about the shoulder.
    return {hinge, hinge.addChild("Parts", -place)};
}

struct Limbs {
    Joint left;
    Joint right;
};

/// `prefix` + "L" and "R", mirrored about the middle.
Limbs addLimbs(SceneObject& body, const std::string& prefix, Vec2 rightJoint) {
    // A right joint at (28, 215) puts the left one at (-28, 215).
    const Limbs limbs{addJoint(body, {-rightJoint.x, rightJoint.y}), addJoint(body, rightJoint)};
    addPart(limbs.left.parts, prefix + "L");
    addPart(limbs.right.parts, prefix + "R");
    return limbs;
}

/// Positive angles raise both limbs.
void raise(Clip& clip, const Limbs& limbs, Clip::Keys keys) {
    // `keys` is a copy, so it can be negated in place once the right limb has taken it: 7 on the
    // right becomes -7 on the left.
    clip.angle(limbs.right.hinge, keys);
    for (Keyframe& key : keys)
        key.value = -key.value;
    clip.angle(limbs.left.hinge, keys);
}

struct Figure {
    SceneObject& rig;
    /// What the clips move; its shadow stays on the ground.
    SceneObject& body;
    Clip& idle;
    Clip& jump;
    Clip& sad;
};

/// A figure without parts, which breathes, jumps and droops.
Figure addFigure(SceneObject& parent, std::string name, float scale) {
    SceneObject& rig = parent.addChild(std::move(name));
    rig.setScale(scale);
    // The shadow hangs on the rig, beside the body, so jumps and squashes don't move it.
    addPart(rig, "characterShadow");
    SceneObject& body = rig.addChild("Body");

    Animator& animator = rig.add<Animator>();
    animator.defaultClip = "Idle";
    Clip& idle = animator.addClip("Idle", 3.2f).loop();
    // The first and last keys are equal, so the loop has no jerk where it starts again.
    idle.scaleY(body, {{0, 1}, {1.6f, 1.025f}, {3.2f, 1}});
    Clip& jump = animator.addClip("Jump", 1.1f).then("Idle");
    // It crouches to 0.9 until 0.18 s, peaks at a height of 0.7 at 0.48 s, lands at 0.78 s, gives
    // way to 0.92 at 0.88 s and is upright at 1.1 s. The x scale goes the opposite way, so the
    // body seems to keep its volume.
    jump.offsetY(body, {{0, 0}, {0.18f, 0}, {0.48f, 0.7f, Ease::OutQuad}, {0.78f, 0, Ease::InQuad}})
        .scaleY(body, {{0, 1}, {0.18f, 0.9f}, {0.35f, 1.06f}, {0.76f, 1}, {0.88f, 0.92f}, {1.1f, 1}})
        .scaleX(body, {{0, 1}, {0.18f, 1.07f}, {0.35f, 0.96f}, {0.76f, 1}, {0.88f, 1.06f}, {1.1f, 1}});
    Clip& sad = animator.addClip("Sad", 3).then("Idle");
    sad.scaleY(body, {{0, 1}, {0.5f, 0.95f}, {2.4f, 0.95f}, {3, 1}}).angle(body, {{0, 0}, {0.8f, 2}, {2, -2}, {3, 0}});
    return {rig, body, idle, jump, sad};
}

Limbs addArms(const Figure& figure, const std::string& prefix, Vec2 rightShoulder, float cheer) {
    const Limbs arms = addLimbs(figure.body, prefix + "Arm", rightShoulder);
    // The last key times, 3.2, 1.1 and 3, are the lengths of the clips in `addFigure`; change them
    // together. Ending at 0 lets the arms pass from one clip to the next without a jump.
    raise(figure.idle, arms, {{0, 0}, {1.6f, 7}, {3.2f, 0}});
    raise(figure.jump, arms, {{0, 0}, {0.15f, -6}, {0.4f, cheer}, {0.75f, cheer}, {1.1f, 0}});
    raise(figure.sad, arms, {{0, 0}, {0.5f, -10}, {2.4f, -10}, {3, 0}});
    return arms;
}

const char* faceName(int emotion) {
    switch (emotion) {
    case EmotionsType::ENGRY:
        return "Angry";
    case EmotionsType::TIRED:
        return "Sad";
    case EmotionsType::HAPPY:
        return "Happy";
    case EmotionsType::MEDIATIVE:
        return "Thinking";
    case EmotionsType::SCARY:
        return "Scared";
    // IDLE and STANDART both end up here, as does an unknown number.
    default:
        return "Calm";
    }
}

/// A face that follows the character's emotion, and blinks while it is calm.
void addFace(ComicsCharacterController& character, const Figure& figure, const std::string& prefix) {
    SpriteRenderer* face = &addPart(figure.body, prefix + "FaceCalm");
    character.emotionChanged.add(face,
                                 [face, prefix](int emotion) { face->sprite = prefix + "Face" + faceName(emotion); });
    const auto swap = [face](Sprite from, Sprite to) {
        // Swaps only if the face still shows `from`. A blink thus can't wipe out a happy or angry
        // face, and if the emotion changes while the eyes are shut, the second swap leaves the new
        // face alone.
        return OnComplete(face, [=] { face->sprite = face->sprite == from ? to : face->sprite; });
    };
    const Sprite calm = prefix + "FaceCalm";
    const Sprite blink = prefix + "FaceBlink";
    // The eyes stay shut for 0.14 s of the 3.2 s loop.
    figure.idle.event(2.4f, swap(calm, blink)).event(2.54f, swap(blink, calm));
}

GirlController::SpritePair pair(const std::string& prefix) {
    return {Sprite(prefix + "L"), Sprite(prefix + "R")};
}

void addGirlExpressions(GirlController& girl, const Figure& figure) {
    const auto look = [&girl](const char* eyes, const char* mouth) {
        return OnComplete(&girl, [&girl, eyes, mouth] {
            girl.ChangeEyes(pair(std::string("girlEye") + eyes));
            girl.mouth->sprite = std::string("girlMouth") + mouth;
        });
    };
    const OnComplete calm = look("Front", "Smile");
    // Unlike the swap in `addFace`, this blink sets the look whatever was there before, so a
    // wondering face lasts until the next idle blink.
    figure.idle.event(2.4f, look("Shut", "Smile")).event(2.54f, calm);
    // The looks change eyes and mouth, while the two controller methods change eyes and wrists. So
    // the jumping wrists last from 0.2 to 0.95 s, although the eyes change again at 0.5 s, and the
    // mouth stays open until 1.05 s.
    figure.jump.event(0.02f, look("Happy", "Open"))
        .event(0.2f, {&girl, &GirlController::ChangeForJump})
        .event(0.5f, look("Happy", "Open"))
        .event(0.95f, {&girl, &GirlController::ChangeForIdle})
        .event(1.05f, calm);
    figure.sad.event(0.02f, look("Sad", "Sad")).event(2.95f, calm);
    // These two emotions start no clip of hers, so their look is set directly.
    girl.emotionChanged.add(&girl, [wonder = look("Right", "Oh")](int emotion) {
        if (emotion == EmotionsType::MEDIATIVE || emotion == EmotionsType::SCARY)
            wonder();
    });
}

ComicsCharacterController& makeFairy(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = parent.addChild("Fairy");
    auto& fairy = root.add<FairyController>();
    const Figure figure = addFigure(root, "Figure", 1.05f);
    // She hovers, rising by 0.3 and sinking again in time with her breathing.
    figure.idle.offsetY(figure.body, {{0, 0}, {1.6f, 0.3f}, {3.2f, 0}});

    SceneObject& wingRoot = figure.body.addChild("Wings");
    const Limbs wings = addLimbs(wingRoot, "fairyWing", {12, 215});
    // The wings have an animator of their own, so they go on beating at 0.36 s a beat while the
    // figure's animator changes clips. It sits below the figure's, which is therefore the one that
    // `trigger` finds first.
    Animator& flutter = wingRoot.add<Animator>();
    flutter.defaultClip = "Flutter";
    raise(flutter.addClip("Flutter", 0.36f).loop(), wings, {{0, -7}, {0.18f, 7}, {0.36f, -7}});

    addArms(figure, "fairy", {28, 215}, 25);
    addPart(figure.body, "fairyBody");
    addFace(fairy, figure, "fairy");
    return fairy;
}

ComicsCharacterController& makeSpider(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = parent.addChild("Spider");
    auto& spider = root.add<SpiderController>();
    constexpr float scale = 0.5f;

    const Figure normal = addFigure(root, "Normal", scale);
    addArms(normal, "spider", {95, 170}, 25);
    addPart(normal.body, "spiderBody");
    addFace(spider, normal, "spider");
    // The rig carries the animator, so the controller can both switch this figure on or off and
    // start its clips.
    spider.defaultSpider = normal.rig;

    const Figure sad = addFigure(root, "Sad", scale);
    addPart(sad.body, "spiderSadBody");
    // This face is fixed: the figure is shown for SCARY alone, so it needs no listener.
    addPart(sad.body, "spiderFaceScared");
    spider.sadSpider = sad.rig;
    return spider;
}

struct PlainCharacter {
    const char* name;
    // Starts the sprite names: "owl" gives "owlArmL", "owlBody" and "owlFaceCalm".
    const char* prefix;
    Vec2 rightShoulder;
    float scale;
};

ComicsCharacterController& makePlainCharacter(SceneObject& parent, const PlainCharacter& look) {
    Assembly assembly;
    SceneObject& root = parent.addChild(look.name);
    auto& character = root.add<ComicsCharacterController>();
    const Figure figure = addFigure(root, "Figure", look.scale);
    addArms(figure, look.prefix, look.rightShoulder, 25);
    addPart(figure.body, std::string(look.prefix) + "Body");
    addFace(character, figure, look.prefix);
    return character;
}

} // namespace

GirlController& makeGirl(SceneObject& parent, int dress) {
    Assembly assembly;
    // Dress 0 becomes "1" and dress 14 becomes "10", so the sprite names stay within the range.
    const std::string number = std::to_string(std::clamp(dress, 1, DRESSES));
    SceneObject& root = parent.addChild("Girl");
    auto& girl = root.add<GirlController>();
    girl.eyesFront = pair("girlEyeFront");
    girl.eyesRight = pair("girlEyeRight");
    girl.eyesUp = pair("girlEyeUp");
    girl.wristIdle = pair("girlWristIdle");
    girl.wristJump = pair("girlWristJump");

    const Figure figure = addFigure(root, "Figure", 0.8f);
    const Vec2 neck{0, 240};
    const Joint hair = addJoint(figure.body, neck);
    addPart(hair.parts, "girlHair");
    // Her arms go up by 100 degrees in a jump, against 25 for the other characters.
    const Limbs arms = addArms(figure, "girl", {36, 218}, 100);
    // The wrists belong to the arms' parts, so they follow the arms as they turn.
    girl.leftWrist = addPart(arms.left.parts, "girlWristIdleL");
    girl.rightWrist = addPart(arms.right.parts, "girlWristIdleR");
    addPart(figure.body, "girlDress" + number);
    // A second joint at the same neck, since the arms and the dress are added between hair and
    // head.
    const Joint head = addJoint(figure.body, neck);
    addPart(head.parts, "girlHead");
    girl.leftEye = addPart(head.parts, "girlEyeFrontL");
    girl.rightEye = addPart(head.parts, "girlEyeFrontR");
    girl.mouth = addPart(head.parts, "girlMouthSmile");
    addPart(head.parts, "girlHat" + number);

    // Both hinges get the same keys, or the hair would come apart from the head.
    for (SceneObject* hinge : {&hair.hinge, &head.hinge})
        figure.idle.angle(*hinge, {{0, 0}, {0.8f, 2.5f}, {2.4f, -2.5f}, {3.2f, 0}});
    addGirlExpressions(girl, figure);
    return girl;
}

ComicsCharacterController* makeCharacter(SceneObject& parent, const std::string& path) {
    const std::string folder = "Characters/";
    for (int dress = 1; dress <= DRESSES; ++dress) {
        // The whole path must match, so "Characters/GirlDress11" gives null and isn't clamped to
        // dress 10.
        if (path == folder + "GirlDress" + std::to_string(dress)) {
            GirlController& girl = makeGirl(parent, dress);
            // Must be set before her `start`, which then puts her on the front layer and not the
            // default one.
            girl.behindUI = false;
            return &girl;
        }
    }
    if (path == folder + "Fairy")
        return &makeFairy(parent);
    if (path == folder + "Spider")
        return &makeSpider(parent);
    const PlainCharacter others[] = {{"Bear", "bear", {62, 180}, 1.15f},
                                     {"Owl", "owl", {88, 215}, 1.2f},
                                     {"King", "king", {72, 205}, 1.25f},
                                     {"Ducks", "ducks", {70, 160}, 1.1f}};
    for (const PlainCharacter& look : others)
        if (path == folder + look.name)
            return &makePlainCharacter(parent, look);
    return nullptr;
}
