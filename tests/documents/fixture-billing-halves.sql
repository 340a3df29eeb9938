-- Credit jobs whose totals lie a hair below a half satang, on top of
-- fixture-billing.sql: one statement a line. Customer 00003, returned in
-- January 2570 (key 07001100003), due in January 2570.
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000201', '05/01/2570', '00003', 'ร้านสมใจ', 2, '07001100003', '10/01/2570', 9561.404974999997, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000202', '06/01/2570', '00003', 'ร้านสมใจ', 2, '07001100003', '20/01/2570', 100.00495, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000203', '07/01/2570', '00003', 'ร้านสมใจ', 2, '07001100003', '31/01/2570', 0.125, 0, '');
