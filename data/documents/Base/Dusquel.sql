-- The product base that comes with the programs. Every maker, reference and price is invented.
-- To make it again, from the root of the sources:
--     rm data/documents/Base/Dusquel.sqlite
--     sqlite3 data/documents/Base/Dusquel.sqlite < data/documents/Base/Dusquel.sql

PRAGMA page_size = 1024;

CREATE TABLE ZV_TABLECLASSE (NOM VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255));

INSERT INTO ZV_TABLECLASSE VALUES ('ALIMENTATIONS', 'Transformateurs et alimentations');
CREATE TABLE ALIMENTATIONS (
    CODE VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255), FABRICANT VarChar(70),
    SERIE VarChar(255), PRODUIT VarChar(255), REVENDEUR VarChar(255), MNEMONIQUE VarChar(10),
    TAILLE VarChar(255), CARACTERISTIQUE VarChar(255), PRIXHT Double Precision,
    UNITFACT Double Precision, COLISAGE integer, DATE_SAISIE VarChar(30), WEB VarChar(255),
    REMARQUE VarChar(255), VUE_ARMOIRE VarChar(255));
INSERT INTO ALIMENTATIONS VALUES
    ('TC-63', 'Transformateur de commande 400/24 V 63 VA', 'Démolec', 'TC', 'Transformateur',
     'Comptoir Démo', 'T', '78x90x85', '400/24 V - 63 VA', 41.5, 1, 1, '05/01/2026', '', '', ''),
    ('TC-160', 'Transformateur de commande 400/24 V 160 VA', 'Démolec', 'TC', 'Transformateur',
     'Comptoir Démo', 'T', '96x105x98', '400/24 V - 160 VA', 63, 1, 1, '05/01/2026', '', '', ''),
    ('AL-2405', 'Alimentation à découpage 24 V continu 5 A', 'Démolec', 'AL', 'Alimentation',
     'Comptoir Démo', 'T', '40x125x115', '24 V - 5 A', 72.9, 1, 1, '05/01/2026', '', '', '');

INSERT INTO ZV_TABLECLASSE VALUES ('BORNES', 'Bornes de raccordement');
CREATE TABLE BORNES (
    CODE VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255), FABRICANT VarChar(70),
    SERIE VarChar(255), PRODUIT VarChar(255), REVENDEUR VarChar(255), MNEMONIQUE VarChar(10),
    TAILLE VarChar(255), CARACTERISTIQUE VarChar(255), PRIXHT Double Precision,
    UNITFACT Double Precision, COLISAGE integer, DATE_SAISIE VarChar(30), WEB VarChar(255),
    REMARQUE VarChar(255), VUE_ARMOIRE VarChar(255));
INSERT INTO BORNES VALUES
    ('BP-25', 'Borne de passage 2,5 mm²', 'Démolec', 'BP', 'Borne',
     'Comptoir Démo', 'X', '5x48x42', '2,5 mm² - 24 A', 0.85, 1, 50, '05/01/2026', '', '', ''),
    ('BP-60', 'Borne de passage 6 mm²', 'Démolec', 'BP', 'Borne',
     'Comptoir Démo', 'X', '8x48x42', '6 mm² - 41 A', 1.4, 1, 50, '05/01/2026', '', '', ''),
    ('BT-25', 'Borne de terre 2,5 mm²', 'Démolec', 'BT', 'Borne',
     'Comptoir Démo', 'X', '5x48x42', '2,5 mm² - vert et jaune', 2.6, 1, 50, '05/01/2026', '', '', '');

INSERT INTO ZV_TABLECLASSE VALUES ('COMMANDES', 'Boutons et voyants');
CREATE TABLE COMMANDES (
    CODE VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255), FABRICANT VarChar(70),
    SERIE VarChar(255), PRODUIT VarChar(255), REVENDEUR VarChar(255), MNEMONIQUE VarChar(10),
    TAILLE VarChar(255), CARACTERISTIQUE VarChar(255), PRIXHT Double Precision,
    UNITFACT Double Precision, COLISAGE integer, DATE_SAISIE VarChar(30), WEB VarChar(255),
    REMARQUE VarChar(255), VUE_ARMOIRE VarChar(255));
INSERT INTO COMMANDES VALUES
    ('AU-40', 'Arrêt d''urgence coup de poing Ø 40', 'Démolec', 'AU', 'Bouton',
     'Comptoir Démo', 'S', '40x40x70', '1 NF', 24.3, 1, 1, '05/01/2026', '', '', ''),
    ('BP-22R', 'Bouton-poussoir rouge Ø 22', 'Démolec', 'BP', 'Bouton',
     'Comptoir Démo', 'S', '30x40x55', '1 NF', 9.8, 1, 1, '05/01/2026', '', '', ''),
    ('BP-22V', 'Bouton-poussoir vert Ø 22', 'Démolec', 'BP', 'Bouton',
     'Comptoir Démo', 'S', '30x40x55', '1 NO', 9.8, 1, 1, '05/01/2026', '', '', ''),
    ('VL-24O', 'Voyant orange 24 V', 'Démolec', 'VL', 'Voyant',
     'Comptoir Démo', 'H', '30x40x50', 'DEL 24 V', 8.2, 1, 1, '05/01/2026', '', '', ''),
    ('VL-24V', 'Voyant vert 24 V', 'Démolec', 'VL', 'Voyant',
     'Comptoir Démo', 'H', '30x40x50', 'DEL 24 V', 8.2, 1, 1, '05/01/2026', '', '', '');

INSERT INTO ZV_TABLECLASSE VALUES ('CONTACTEURS', 'Contacteurs et relais');
CREATE TABLE CONTACTEURS (
    CODE VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255), FABRICANT VarChar(70),
    SERIE VarChar(255), PRODUIT VarChar(255), REVENDEUR VarChar(255), MNEMONIQUE VarChar(10),
    TAILLE VarChar(255), CARACTERISTIQUE VarChar(255), PRIXHT Double Precision,
    UNITFACT Double Precision, COLISAGE integer, DATE_SAISIE VarChar(30), WEB VarChar(255),
    REMARQUE VarChar(255), VUE_ARMOIRE VarChar(255));
INSERT INTO CONTACTEURS VALUES
    ('CT-09', 'Contacteur tripolaire 9 A, bobine 24 V', 'Démolec', 'CT', 'Contacteur',
     'Comptoir Démo', 'KM', '45x78x86', '4 kW sous 400 V', 28.4, 1, 1, '05/01/2026', '', '', ''),
    ('CT-18', 'Contacteur tripolaire 18 A, bobine 24 V', 'Démolec', 'CT', 'Contacteur',
     'Comptoir Démo', 'KM', '45x78x86', '7,5 kW sous 400 V', 39.9, 1, 1, '05/01/2026', '', '', ''),
    ('CT-32', 'Contacteur tripolaire 32 A, bobine 24 V', 'Démolec', 'CT', 'Contacteur',
     'Comptoir Démo', 'KM', '45x86x94', '15 kW sous 400 V', 104, 1, 1, '05/01/2026', '', '', ''),
    ('RA-22', 'Relais auxiliaire 2 NO + 2 NF, bobine 24 V', 'Démolec', 'RA', 'Relais',
     'Comptoir Démo', 'KM', '45x58x57', '10 A', 21.7, 1, 1, '05/01/2026', '', '', '');

INSERT INTO ZV_TABLECLASSE VALUES ('MOTEURS', 'Moteurs électriques');
CREATE TABLE MOTEURS (
    CODE VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255), FABRICANT VarChar(70),
    SERIE VarChar(255), PRODUIT VarChar(255), REVENDEUR VarChar(255), MNEMONIQUE VarChar(10),
    TAILLE VarChar(255), CARACTERISTIQUE VarChar(255), PRIXHT Double Precision,
    UNITFACT Double Precision, COLISAGE integer, DATE_SAISIE VarChar(30), WEB VarChar(255),
    REMARQUE VarChar(255), VUE_ARMOIRE VarChar(255));
INSERT INTO MOTEURS VALUES
    ('MA-150', 'Moteur asynchrone triphasé 1,5 kW', 'Démolec', 'MA', 'Moteur',
     'Comptoir Démo', 'M', '', '400 V - 1500 tr/min', 189, 1, 1, '05/01/2026', '', '', ''),
    ('MA-300', 'Moteur asynchrone triphasé 3 kW', 'Démolec', 'MA', 'Moteur',
     'Comptoir Démo', 'M', '', '400 V - 1500 tr/min', 276, 1, 1, '05/01/2026', '', '', '');

INSERT INTO ZV_TABLECLASSE VALUES ('PROTECTIONS', 'Sectionneurs, fusibles, disjoncteurs et relais thermiques');
CREATE TABLE PROTECTIONS (
    CODE VarChar(70) PRIMARY KEY, DESCRIPTION VarChar(255), FABRICANT VarChar(70),
    SERIE VarChar(255), PRODUIT VarChar(255), REVENDEUR VarChar(255), MNEMONIQUE VarChar(10),
    TAILLE VarChar(255), CARACTERISTIQUE VarChar(255), PRIXHT Double Precision,
    UNITFACT Double Precision, COLISAGE integer, DATE_SAISIE VarChar(30), WEB VarChar(255),
    REMARQUE VarChar(255), VUE_ARMOIRE VarChar(255));
INSERT INTO PROTECTIONS VALUES
    ('DJ-102', 'Disjoncteur unipolaire 2 A', 'Démolec', 'DJ', 'Disjoncteur',
     'Comptoir Démo', 'Q', '18x85x75', '2 A - courbe C', 14.6, 1, 1, '05/01/2026', '', '', ''),
    ('DJ-201', 'Disjoncteur bipolaire 1 A', 'Démolec', 'DJ', 'Disjoncteur',
     'Comptoir Démo', 'Q', '36x85x75', '1 A - courbe D', 32.5, 1, 1, '05/01/2026', '', '', ''),
    ('FA-310', 'Jeu de trois fusibles aM 10 A', 'Démolec', 'FA', 'Fusible',
     'Comptoir Démo', 'F', '', '10 A - 10 x 38', 4.95, 1, 1, '05/01/2026', '', '', ''),
    ('RT-08', 'Relais thermique 5,5 à 8 A', 'Démolec', 'RT', 'Relais thermique',
     'Comptoir Démo', 'F', '45x66x70', 'Classe 10', 37.2, 1, 1, '05/01/2026', '', '', ''),
    ('SC-325', 'Sectionneur tripolaire 25 A', 'Démolec', 'SC', 'Sectionneur',
     'Comptoir Démo', 'Q', '54x85x75', '25 A', 31.8, 1, 1, '05/01/2026', '', '', '');
