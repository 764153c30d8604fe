/*
 * Holds the SQL that builds the service's SQLite database, as numbered steps that ServiceSchema
 * returns in order. The order matters because each later step changes, drops or references a table
 * from step 1, such as players, plays or bk_codes. Player data hangs on the integer players.id,
 * while the bk_ tables carry a text playfab_id, and no foreign key joins the two. Several
 * once-only rules live in the keys themselves: code_uses, gift_claims and client_writes each
 * refuse a second row for the same pair, which lets PromoCodes detect a repeat from an ignored
 * insert.
 */
#include "localservice/ServiceSchema.h"

namespace bix::localservice {

namespace {

// Data service: players, their plays, wardrobe, achievements, bean and events.
constexpr const char* kDataServiceV1 = R"sql(
CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE players(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nombre TEXT NOT NULL DEFAULT 'vacio',
    edad TEXT NOT NULL DEFAULT '1/1/1753',
    pais TEXT NOT NULL DEFAULT '-1',
    sexo TEXT NOT NULL DEFAULT 'vacio',
    profesion TEXT NOT NULL DEFAULT '-1',
    estudios TEXT NOT NULL DEFAULT '-1',
    mail TEXT,
    mail_key TEXT UNIQUE,
    pass_hash TEXT,
    tipo TEXT NOT NULL DEFAULT 'adulto',
    app INTEGER NOT NULL DEFAULT 2,
    face_id TEXT NOT NULL DEFAULT '-1',
    tipo_dispositivo TEXT NOT NULL DEFAULT '',
    os TEXT NOT NULL DEFAULT '',
    modelo TEXT NOT NULL DEFAULT '',
    nombre_dispositivo TEXT NOT NULL DEFAULT '',
    serial TEXT NOT NULL DEFAULT '',
    zanuis INTEGER NOT NULL DEFAULT 0,
    exp INTEGER NOT NULL DEFAULT 0,
    shield_until REAL NOT NULL DEFAULT 0,
    av0 INTEGER NOT NULL DEFAULT 0, av1 INTEGER NOT NULL DEFAULT -1, av2 INTEGER NOT NULL DEFAULT -1,
    av3 INTEGER NOT NULL DEFAULT -1, av4 INTEGER NOT NULL DEFAULT -1, av5 INTEGER NOT NULL DEFAULT -1,
    av6 INTEGER NOT NULL DEFAULT -1, av7 INTEGER NOT NULL DEFAULT -1, av8 INTEGER NOT NULL DEFAULT 0,
    seeded INTEGER NOT NULL DEFAULT 0,
    created_at REAL NOT NULL
);
CREATE TABLE plays(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players(id),
    juego INTEGER NOT NULL,
    puntos REAL NOT NULL,
    tiempo REAL NOT NULL,
    aciertos INTEGER NOT NULL,
    errores INTEGER NOT NULL,
    rachas INTEGER NOT NULL,
    nivel INTEGER NOT NULL,
    zanuis INTEGER NOT NULL,
    principales TEXT NOT NULL,
    secundarias TEXT NOT NULL,
    played_at REAL NOT NULL
);
CREATE INDEX plays_by_game ON plays(juego, aciertos DESC);
CREATE INDEX plays_by_player ON plays(player, juego, played_at);
CREATE TABLE inventory(
    player INTEGER NOT NULL REFERENCES players(id),
    tipo INTEGER NOT NULL,
    objeto INTEGER NOT NULL,
    precio INTEGER NOT NULL,
    at REAL NOT NULL,
    PRIMARY KEY(player, tipo, objeto)
);
CREATE TABLE logros(
    player INTEGER NOT NULL REFERENCES players(id),
    logro INTEGER NOT NULL,
    tier INTEGER NOT NULL DEFAULT 0,
    progreso INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(player, logro)
);
CREATE TABLE beans(
    player INTEGER PRIMARY KEY REFERENCES players(id),
    valor INTEGER NOT NULL,
    ripe_at REAL NOT NULL
);
CREATE TABLE events(
    id INTEGER PRIMARY KEY,
    tipo INTEGER NOT NULL,
    juego INTEGER NOT NULL,
    inscripcion INTEGER NOT NULL,
    starts_at REAL NOT NULL,
    ends_at REAL NOT NULL,
    intentos INTEGER NOT NULL,
    acumulado INTEGER NOT NULL,
    p1 INTEGER NOT NULL, p2 INTEGER NOT NULL, p3 INTEGER NOT NULL, p4 INTEGER NOT NULL,
    exp1 INTEGER NOT NULL, exp2 INTEGER NOT NULL, exp3 INTEGER NOT NULL, exp4 INTEGER NOT NULL,
    obj INTEGER NOT NULL,
    r1 INTEGER NOT NULL, r2 INTEGER NOT NULL, r3 INTEGER NOT NULL, r4 INTEGER NOT NULL
);
CREATE TABLE event_players(
    evento INTEGER NOT NULL REFERENCES events(id),
    player INTEGER NOT NULL REFERENCES players(id),
    aciertos INTEGER NOT NULL DEFAULT 0,
    intentos INTEGER NOT NULL,
    pos INTEGER NOT NULL DEFAULT 0,
    activo INTEGER NOT NULL DEFAULT 1,
    exp INTEGER NOT NULL DEFAULT 0,
    zanuis INTEGER NOT NULL DEFAULT 0,
    joined_at REAL NOT NULL,
    updated_at REAL NOT NULL,
    PRIMARY KEY(evento, player)
);
CREATE TABLE event_attempts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    evento INTEGER NOT NULL,
    player INTEGER NOT NULL,
    aciertos INTEGER NOT NULL,
    at REAL NOT NULL
);

CREATE TABLE bk_accounts(
    playfab_id TEXT PRIMARY KEY,
    entity_id TEXT NOT NULL UNIQUE,
    created_at REAL NOT NULL,
    last_login REAL,
    last_device TEXT,
    username TEXT UNIQUE,
    email TEXT,
    email_key TEXT UNIQUE,
    pass_hash TEXT,
    registered INTEGER NOT NULL DEFAULT 0,
    data_version INTEGER NOT NULL DEFAULT 0,
    velto_claimed INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE bk_devices(
    device_id TEXT PRIMARY KEY,
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id)
);
CREATE TABLE bk_tokens(
    token_hash TEXT PRIMARY KEY,
    kind INTEGER NOT NULL,
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id),
    expires_at REAL NOT NULL
);
CREATE TABLE bk_userdata(
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    permission TEXT NOT NULL,
    updated_at REAL NOT NULL,
    PRIMARY KEY(playfab_id, key)
);
CREATE TABLE bk_currency(
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id),
    code TEXT NOT NULL,
    balance INTEGER NOT NULL,
    PRIMARY KEY(playfab_id, code)
);
CREATE TABLE bk_items(
    instance_id TEXT PRIMARY KEY,
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id),
    item_id TEXT NOT NULL,
    item_class TEXT NOT NULL,
    purchase_date REAL NOT NULL
);
CREATE TABLE bk_game_plays(
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id),
    juego TEXT NOT NULL,
    plays INTEGER NOT NULL,
    PRIMARY KEY(playfab_id, juego)
);
CREATE TABLE bk_scores(
    playfab_id TEXT NOT NULL REFERENCES bk_accounts(playfab_id),
    juego INTEGER NOT NULL,
    score INTEGER NOT NULL,
    updated_at REAL NOT NULL,
    PRIMARY KEY(playfab_id, juego)
);
CREATE TABLE bk_codes(
    codigo TEXT NOT NULL,
    owner TEXT NOT NULL,
    playfab_id TEXT NOT NULL,
    claimed_at REAL NOT NULL,
    PRIMARY KEY(codigo, owner)
);
CREATE TABLE bk_script_events(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    playfab_id TEXT NOT NULL,
    name TEXT NOT NULL,
    payload TEXT NOT NULL,
    at REAL NOT NULL
);
)sql";

// Promo codes as data, with their uses by player or backend account.
constexpr const char* kCodesV2 = R"sql(
DROP TABLE bk_codes;
CREATE TABLE promo_codes(
    code TEXT PRIMARY KEY,
    lote INTEGER NOT NULL,
    company TEXT NOT NULL,
    personaje INTEGER NOT NULL,
    zanuis INTEGER NOT NULL,
    escudo REAL NOT NULL,
    items TEXT NOT NULL
);
CREATE TABLE code_uses(
    code TEXT NOT NULL REFERENCES promo_codes(code),
    owner TEXT NOT NULL,
    at REAL NOT NULL,
    PRIMARY KEY(code, owner)
);
)sql";

// Accounts, statistics and mood: the profile form's password token, mail consent, harvested beans,
// the mood answers and the record of mails the real service would send.
constexpr const char* kAccountsV3 = R"sql(
ALTER TABLE players ADD COLUMN form_token TEXT;
ALTER TABLE players ADD COLUMN mail_consent INTEGER NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN beans_collected INTEGER NOT NULL DEFAULT 0;
CREATE TABLE mood_answers(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players(id),
    pack INTEGER NOT NULL,
    emocion INTEGER NOT NULL,
    valor INTEGER NOT NULL,
    at REAL NOT NULL
);
CREATE INDEX mood_by_player ON mood_answers(player, pack, at);
CREATE TABLE outbox(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL,
    player INTEGER,
    mail TEXT NOT NULL,
    detail TEXT NOT NULL,
    at REAL NOT NULL
);
)sql";

// The client's key of an anonymous creation: a creation sent again after a lost reply finds its account.
constexpr const char* kCreationKeyV4 = R"sql(
ALTER TABLE players ADD COLUMN creation_key TEXT;
CREATE UNIQUE INDEX players_by_creation_key ON players(creation_key);
)sql";

// The client's own id of a write ("idCliente"): a repeat of a play or a balance post is ignored.
constexpr const char* kClientWritesV5 = R"sql(
ALTER TABLE plays ADD COLUMN client_id TEXT;
CREATE UNIQUE INDEX plays_by_client ON plays(player, client_id) WHERE client_id IS NOT NULL;
CREATE TABLE client_writes(
    player INTEGER NOT NULL REFERENCES players(id),
    client_id TEXT NOT NULL,
    at REAL NOT NULL,
    PRIMARY KEY(player, client_id)
);
)sql";

// The bean's draws, kept as soon as they are made: the roulette's tier until it is planted, and the
// prize of a ripe bean until the bean is harvested.
constexpr const char* kBeanDrawsV6 = R"sql(
CREATE TABLE bean_draws(
    player INTEGER PRIMARY KEY REFERENCES players(id),
    valor INTEGER NOT NULL,
    at REAL NOT NULL
);
CREATE TABLE bean_prizes(
    player INTEGER PRIMARY KEY REFERENCES players(id),
    valor INTEGER NOT NULL,
    reply TEXT NOT NULL,
    at REAL NOT NULL
);
)sql";

// The home page's dated gifts: each given once per player.
constexpr const char* kGiftClaimsV7 = R"sql(
CREATE TABLE gift_claims(
    player INTEGER NOT NULL REFERENCES players(id),
    gift TEXT NOT NULL,
    at REAL NOT NULL,
    PRIMARY KEY(player, gift)
);
)sql";

}  // namespace

// No step can run twice on the same database: the CREATE TABLE statements have no IF NOT EXISTS,
// ADD COLUMN fails when the column is there, and step 2 drops a table that is gone the second
// time. Editing the text of an old step therefore does nothing for a database already built with
// it. Put a change in a new step with the next number at the end, as step 2 does when it replaces
// the bk_codes of step 1 with promo_codes and code_uses.
const std::vector<SchemaStep>& ServiceSchema() {
    // Columns added to a filled table follow SQLite's limits. A NOT NULL column needs a default,
    // hence the 0 on mail_consent and beans_collected, and ADD COLUMN cannot declare UNIQUE, so
    // creation_key gets its own index. SQLite treats NULLs as distinct there, so many players may
    // have no creation key. plays_by_client leaves out plays without a client id and is unique per
    // player: if player 7 sends id "a" twice, the second insert conflicts, while player 8 may
    // still use "a".
    static const std::vector<SchemaStep> steps = {
        {1, kDataServiceV1},  {2, kCodesV2},     {3, kAccountsV3},  {4, kCreationKeyV4},
        {5, kClientWritesV5}, {6, kBeanDrawsV6}, {7, kGiftClaimsV7}};
    // The list is built on the first call and the reference stays valid until the program ends.
    // When writing to the tables it creates, mind the narrow keys: beans, bean_draws and
    // bean_prizes have player as their primary key, so a player has at most one row in each, and a
    // second plain INSERT fails while the first remains. inventory holds one row per player, tipo
    // and objeto. A new player's shield_until is 0, long past, so PromoCodes::Redeem counts a
    // first shield from now.
    return steps;
}

}  // namespace bix::localservice
