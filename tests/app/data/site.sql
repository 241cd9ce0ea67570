-- A site as a user leaves it: five walls of their own sizes, five windows
-- on the first two walls, named inputs and the built-in administrator. No
-- direct-connect cells are stored: the walls' screens come in new.
INSERT INTO CScreenParameters (SP_ScreenWallNum,SP_Row,SP_Column,SP_ResolutionWidth,SP_ResolutionHeight,SP_IsOpenWindowModel,SP_MarginPix) VALUES (1,4,4,1920,1080,1,0),(2,3,3,1280,720,1,0),(3,2,3,1280,720,1,0),(4,1,2,1280,720,1,0),(5,2,1,1280,720,1,0)
INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID,cowp_wID,cowp_InputID,cowp_Level,cowp_IsVideo,cowp_IsLock,cowp_fTop,cowp_fLeft,cowp_fWidth,cowp_fHeight) VALUES (1,1,1,1,1,0,0,0,480,270),(1,2,2,2,1,0,480,0,480,270),(1,3,3,3,1,1,0,270,960,540),(2,1,4,1,1,0,0,0,320,180),(2,2,1,2,1,0,320,180,320,180)
INSERT INTO CInputItem (cii_Port,cii_Name,cii_CardType) VALUES (1,'[1]Lobby',4),(2,'[2]Stage',4),(3,'[3]Gate cam',4),(4,'[4]Studio',4)
INSERT INTO CUser (user_Name,user_Password,user_Type,user_Limit,user_TreeLimit,user_OutputLimit) VALUES ('ADMIN','qubex507','Administrators','','','')
INSERT INTO CCurUser (ccu_ID,ccu_Name) VALUES (1,'ADMIN')
