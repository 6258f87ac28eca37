-- A store as Orlimba's SQLite schema 4 leaves it (sqlite3 .dump): designs, products with a gap
-- in their ids, a sheet template, a label layout, shop settings and one of this computer's.
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE products (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        code TEXT NOT NULL,
        symbology TEXT NOT NULL,
        price REAL,
        category TEXT,
        notes TEXT,
        created_at INTEGER NOT NULL,
        updated_at INTEGER NOT NULL
    , name_folded TEXT NOT NULL DEFAULT '', code_folded TEXT NOT NULL DEFAULT '', gtin TEXT, net_quantity REAL, unit TEXT, best_before_days INTEGER, lot TEXT, previous_price REAL, plu TEXT, printed_at INTEGER, changed_at INTEGER NOT NULL DEFAULT 0);
INSERT INTO products VALUES(1,'Queso curado','8412345678905','EAN13',18.899999999999998578,'Lácteos',NULL,1797381729,1797381729,'queso curado','8412345678905','08412345678905',0.25,'kg',30,'L-7',21.5,'00042',NULL,1797381729692);
INSERT INTO products VALUES(2,'Pan','0123','CODE128',NULL,NULL,'sin precio',1797381729,1797381729,'pan','0123',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1797381729693);
INSERT INTO products VALUES(3,'Leche 1 l','4006381333931','EAN13',0.3000000000000000444,'Lácteos',NULL,1797381729,1797381729,'leche 1 l','4006381333931','04006381333931',NULL,NULL,NULL,NULL,NULL,NULL,NULL,1797381729698);
INSERT INTO products VALUES(5,'Café molido 250 g','ABC-99','CODE128',1234567.8899999998975,'Despensa',replace('línea 1\nlínea 2','\n',char(10)),1797381729,1797381729,'cafe molido 250 g','abc-99',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1797381729730);
CREATE TABLE templates (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        width_mm REAL NOT NULL,
        height_mm REAL NOT NULL,
        kind TEXT NOT NULL DEFAULT 'roll',
        cols INTEGER NOT NULL DEFAULT 1,
        rows INTEGER NOT NULL DEFAULT 1,
        margin_mm REAL NOT NULL DEFAULT 2.0,
        page TEXT,
        builtin INTEGER NOT NULL DEFAULT 0
    );
INSERT INTO templates VALUES(1,'Avery L7160',63.499999999999999999,38.100000000000001421,'sheet',3,7,7.2000000000000001776,'A4',0);
CREATE TABLE label_layouts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        product_id INTEGER NOT NULL REFERENCES products(id) ON DELETE CASCADE,
        template_id INTEGER REFERENCES templates(id) ON DELETE SET NULL,
        show_name INTEGER NOT NULL DEFAULT 1,
        show_price INTEGER NOT NULL DEFAULT 1,
        font_scale REAL NOT NULL DEFAULT 1.0,
        extra_text TEXT
    );
INSERT INTO label_layouts VALUES(1,1,1,1,0,1.25,'oferta');
CREATE TABLE settings (
        key TEXT PRIMARY KEY,
        value TEXT
    );
INSERT INTO settings VALUES('price.symbol','€');
INSERT INTO settings VALUES('price.decimals','2');
INSERT INTO settings VALUES('date.format','dd/MM/yyyy');
INSERT INTO settings VALUES('tags.design','1');
INSERT INTO settings VALUES('printer/Zebra/offset_mm','0.4 0.2');
INSERT INTO settings VALUES('pdf_dpi','300');
INSERT INTO settings VALUES('Zeta','mayúscula');
INSERT INTO settings VALUES('alfa',NULL);
CREATE TABLE designs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        width_mm REAL NOT NULL,
        height_mm REAL NOT NULL,
        data TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        updated_at INTEGER NOT NULL
    );
INSERT INTO designs VALUES(1,'Etiqueta de queso',50.0,30.0,'{"items":[{"type":"text","text":"Queso ñandú €"}]}',1797381729,1797381729);
INSERT INTO designs VALUES(2,'Precio 0,1 mm',57.5,32.249999999999999999,'{"items":[]}',1797381729,1797381729);
INSERT INTO designs VALUES(3,'Código "EAN" ☕',100.125,0.10000000000000000555,'{"items":[{"type":"barcode","symbology":"EAN13","code":"4006381333931"}]}',1797381729,1797381729);
DELETE FROM sqlite_sequence;
INSERT INTO sqlite_sequence VALUES('designs',3);
INSERT INTO sqlite_sequence VALUES('products',5);
INSERT INTO sqlite_sequence VALUES('templates',1);
INSERT INTO sqlite_sequence VALUES('label_layouts',1);
CREATE INDEX idx_products_name ON products(name);
CREATE INDEX idx_products_code ON products(code);
CREATE INDEX idx_products_pending ON products(id) WHERE (printed_at IS NULL OR changed_at > printed_at);
COMMIT;
