-- The device's own database as the console downloads it: port names, plans,
-- central-control commands, IP sources, users and the version. Names carry
-- quotes, "%1" and non-ASCII text on purpose.
CREATE TABLE input_msg (id INTEGER, name TEXT);
INSERT INTO input_msg VALUES (1, 'Camera ''North''');
INSERT INTO input_msg VALUES (2, 'PC 2');
INSERT INTO input_msg VALUES (3, 'Lobby "A"');
CREATE TABLE output_msg (id INTEGER, name TEXT);
INSERT INTO output_msg VALUES (1, 'Out 1');
INSERT INTO output_msg VALUES (2, 'Screen''s 2');
CREATE TABLE matrix_plan (id INTEGER, name TEXT);
INSERT INTO matrix_plan VALUES (1, 'Morning''s plan');
INSERT INTO matrix_plan VALUES (2, 'Plan %1');
INSERT INTO matrix_plan VALUES (3, '会议');
CREATE TABLE splice_1_plan (id INTEGER, name TEXT);
INSERT INTO splice_1_plan VALUES (1, 'Wall one''s plan');
INSERT INTO splice_1_plan VALUES (2, 'Second');
CREATE TABLE splice_2_plan (id INTEGER, name TEXT);
INSERT INTO splice_2_plan VALUES (4, 'Two A');
CREATE TABLE splice_3_plan (id INTEGER, name TEXT);
CREATE TABLE splice_4_plan (id INTEGER, name TEXT);
INSERT INTO splice_4_plan VALUES (5, 'Four');
CREATE TABLE splice_5_plan (id INTEGER, name TEXT);
CREATE TABLE control_msg (ID INTEGER, Type INTEGER, Name TEXT, Cmd TEXT);
INSERT INTO control_msg VALUES (1, 0, 'Projector ''on''', 'PWR ON');
INSERT INTO control_msg VALUES (2, 1, 'Lights', '0xFF,0x01');
CREATE TABLE ipc_msg (ID INTEGER, Name TEXT, URL TEXT);
INSERT INTO ipc_msg VALUES (1, 'Gate cam', 'rtsp://127.0.0.1:8554/gate');
INSERT INTO ipc_msg VALUES (2, 'Dock''s cam', 'rtsp://127.0.0.1:8554/dock');
CREATE TABLE user_msg (id INTEGER, name TEXT, password TEXT, rights TEXT, inputs TEXT, outputs TEXT);
INSERT INTO user_msg VALUES (1, 'admin', 'pw''1', '1,1,1', '1,2', '1,2');
INSERT INTO user_msg VALUES (2, 'O''Brien', 'secret', '1,0', '1', '2');
CREATE TABLE database_ver (id INTEGER, version TEXT);
INSERT INTO database_ver VALUES (1, '7');
