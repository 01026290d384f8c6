#include "net/offline/player/UserData.h"

#include "net/Register.h"
#include "platform/io/SettingsStore.h"
#include "services/util/Amounts.h"
#include "services/util/RecordReading.h"
#include "services/util/SettingKeys.h"
#include <charconv>

namespace Match3Core::Virtual::Server::DataManagers::User {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr milliseconds LIFE_TIME = std::chrono::minutes(Register::lifeTimeOutMinutes);
/// The time to the next life that stands for "lives are full".
constexpr milliseconds FULL_LIVES = -100s;
/// A life that is nearer than this counts as reached.
constexpr milliseconds TOLERANCE = 1s;
constexpr Ticks RATE_US_INTERVAL = 72h;

Ticks ticksNow() {
    constexpr std::chrono::sys_days firstDay = std::chrono::year(1) / 1 / 1;
    return wallClock().now() - firstDay;
}

std::int64_t readTicks(const std::string& text) {
    std::int64_t ticks = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), ticks).ec != std::errc())
        throw FormatError("\"lastEnter\" is not an integer");
    return ticks;
}

/// For the members that only this record keeps: the client takes a record without reading them.
template <class Read>
auto orDefault(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const FormatError&) {
        return {};
    }
}

Deadline readLifeTimeout(const Json& obj) {
    return Deadline::after(milliseconds(Fields::integer(obj, "lifeTimeout")));
}

Deadline readNextLife(const Json& obj) {
    const auto savedTime = Deadline::saved(obj, "lifeTimeOutData");
    return savedTime ? *savedTime : readLifeTimeout(obj);
}

template <class Read>
bool readable(Read read) {
    try {
        read();
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace

UserData UserData::fromObject(const Json& obj) {
    UserData user;
    user.balance = Fields::gold(obj, "balance", 0);
    user.used_balance = Fields::gold(obj, "_used_balance", 0);
    user.sid = orDefault([&obj] { return Fields::integer(obj, "sid", 0); });
    user.life = Fields::amount(obj, "life", 0);
    user.nextLife = readNextLife(obj);
    user.id = Fields::text(obj, "id", "");
    user.lastName = Fields::text(obj, "lastName", "");
    user.firstName = Fields::text(obj, "firstName", "");
    user.photo = Fields::text(obj, "photo", "");
    user.sessionId = Fields::text(obj, "sessionId", "");
    user.gender = Fields::text(obj, "gender", "");
    // The flags are read as the client reads them, so that a record the client takes is taken here too.
    user.tester = lenientFlag(member(obj, "tester"));
    user.isNew = lenientFlag(member(obj, "isNew"));
    user.lastEnter = orDefault([&obj] { return readTicks(Fields::text(obj, "lastEnter", "0")); });
    return user;
}

// What is not the number that the game writes cannot be read: a null would give 0 gold or -1 lives.
std::optional<UserData> UserData::salvaged(const Json& obj) {
    if (!member(obj, "balance").is_number())
        return std::nullopt;
    Json kept = obj;
    if (!member(obj, "_used_balance").is_number() || !readable([&obj] { Fields::gold(obj, "_used_balance", 0); }))
        kept.erase("_used_balance");
    // Lives come back by themselves: those that cannot be read are full.
    if (!member(obj, "life").is_number() || !readable([&obj] {
            Fields::amount(obj, "life", 0);
            readNextLife(obj);
        })) {
        kept.erase("lifeTimeOutData");
        kept["life"] = MAX_LIVES;
        kept["lifeTimeout"] = FULL_LIVES.count();
    }
    std::optional<UserData> user;
    readable([&] { user = fromObject(kept); });
    return user;
}

void UserData::Update(const Json& data) {
    const auto has = [&data](const char* key) { return !member(data, key).is_null(); };
    UserData next = *this;
    next.balance = Fields::gold(data, "balance", balance);
    // The server's balance settles the difference; without one the difference still has to be uploaded.
    next.used_balance = Fields::gold(data, "_used_balance", has("balance") ? 0 : used_balance);
    if (has("life"))
        next.life = Fields::amount(data, "life");
    if (has("lifeTimeout"))
        next.nextLife = readLifeTimeout(data);
    *this = std::move(next);
}

Json UserData::getObjectData() const {
    return {
        {"balance", balance},
        {"_used_balance", used_balance},
        {"sid", sid},
        {"life", life},
        {"lifeTimeout", nextLife.remainingClamped()},
        {"lifeTimeOutData", nextLife.toText()},
        {"id", id},
        {"lastName", lastName},
        {"firstName", firstName},
        {"photo", photo},
        {"sessionId", sessionId},
        {"gender", gender},
        {"tester", tester},
        {"isNew", isNew},
        {"lastEnter", lastEnter},
    };
}

void UserData::CheckUserLifes() {
    const milliseconds overdue = -nextLife.remaining();
    if (life != MAX_LIVES) {
        if (overdue <= -TOLERANCE)
            return;
        life = static_cast<int>(std::min<std::int64_t>(life + (1 + overdue / LIFE_TIME), MAX_LIVES));
    }
    nextLife = Deadline::after(life == MAX_LIVES ? FULL_LIVES : LIFE_TIME - overdue % LIFE_TIME);
}

void UserData::StartTimeout() {
    nextLife = Deadline::after(LIFE_TIME);
}

void UserData::takeLife() {
    if (life == MAX_LIVES)
        StartTimeout();
    life = std::max(life - 1, 0);
}

void UserData::addLives(int count) {
    life = std::min(Amounts::add(life, count), MAX_LIVES);
}

void UserData::addGold(int amount) {
    balance = Amounts::add(balance, amount);
    used_balance = Amounts::add(used_balance, -amount);
}

void UserData::renewRateUsStamp() {
    if (Ticks(lastEnter) <= ticksNow() - RATE_US_INTERVAL) {
        lastEnter = ticksNow().count();
        settingsStore().setInt(SettingKeys::CAN_SHOW_RATE_US, 1);
    }
}

} // namespace Match3Core::Virtual::Server::DataManagers::User
